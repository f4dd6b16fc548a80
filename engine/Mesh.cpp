/*
 * Checks triangle lists against the vertices already stored, so vertices go in first, and derives
 * normals and bounds from the arrays. Derived values don't follow later vertex changes until they
 * are recalculated.
 */
#include "engine/Mesh.h"

#include <algorithm>

namespace engine {

bool Mesh::SetTriangles(const std::vector<int>& t) {
    const int n = vertexCount();
    if (t.size() % 3 != 0) return false;
    for (int i : t)
        if (i < 0 || i >= n) return false;
    // Reached only after the whole list has passed, so a refused list leaves the old triangles and
    // the revision alone.
    triangles_.assign(t.begin(), t.end());
    ++revision_;
    return true;
}

void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    colors_.clear();
    normals_.clear();
    triangles_.clear();
    bounds = Bounds{};
    ++revision_;
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vector3::zero());
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const auto a = static_cast<std::size_t>(triangles_[i]);
        const auto b = static_cast<std::size_t>(triangles_[i + 1]);
        const auto c = static_cast<std::size_t>(triangles_[i + 2]);
        // Left unnormalised on purpose of weighting: its length is twice the triangle's area, so
        // larger faces count for more.
        const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += n;
        normals_[b] += n;
        normals_[c] += n;
    }
    for (Vector3& n : normals_) n = n.normalized();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds = Bounds{};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds.center = (lo + hi) * 0.5f;
    bounds.extents = (hi - lo) * 0.5f;
}

}  // namespace engine
