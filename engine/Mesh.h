#pragma once
// Meshes built by code, as plain data: vertex positions, texture coordinates, colours,
// normals, triangles (three vertex indices each) and bounds. Nothing is drawn; a renderer
// would draw what the mesh filter of its object holds, and tests read the arrays back.
//
// The setters copy into the mesh's own arrays and keep their memory, so a mesh rewritten
// every frame with arrays of the same size allocates nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    void SetVertices(const std::vector<Vector3>& v) {
        vertices_.assign(v.begin(), v.end());
        ++revision_;
    }
    void SetUVs(const std::vector<Vector2>& v) {
        uv_.assign(v.begin(), v.end());
        ++revision_;
    }
    void SetColors(const std::vector<Color>& v) {
        colors_.assign(v.begin(), v.end());
        ++revision_;
    }
    void SetNormals(const std::vector<Vector3>& v) {
        normals_.assign(v.begin(), v.end());
        ++revision_;
    }
    // Every index must name a vertex; a list that does not is refused (false, nothing changed).
    bool SetTriangles(const std::vector<int>& t);

    // Empties every array (their memory is kept).
    void Clear();
    // Per-vertex normals: the normalised sum of the faces around each vertex.
    void RecalculateNormals();
    // The box around the vertices (an empty box at the origin without vertices).
    void RecalculateBounds();

    Bounds bounds;
    // Times the arrays were written, for tests that check what a script updates.
    std::uint64_t revision() const { return revision_; }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<Vector3> normals_;
    std::vector<int> triangles_;
    std::uint64_t revision_ = 0;
};

// Holds the mesh its object's renderer draws. A copy (an instantiated prefab) shares the
// source's mesh until code gives it a new one.
class MeshFilter : public Component {
    ENGINE_COMPONENT(MeshFilter)
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter&) = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
    Mesh* mesh() const { return mesh_.get(); }

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
