#pragma once
// Work that completes on a later frame (scene loads, asynchronous asset loads). The runtime
// advances every operation once per frame until it is done.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // A scene load waits at progress 0.9 while this is false.
    bool allowSceneActivation = true;
    int priority = 0;
    // Called once when the operation completes.
    void OnCompleted(std::function<void(AsyncOperation&)> fn) { completed_.push_back(std::move(fn)); }

    // Runtime hook: one step of work per frame.
    virtual void Advance() = 0;

protected:
    void Complete() {
        if (done_) return;
        done_ = true;
        progress_ = 1.0f;
        auto callbacks = std::move(completed_);
        for (auto& fn : callbacks) fn(*this);
    }
    bool done_ = false;
    float progress_ = 0;

private:
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

class SceneLoadOperation : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string scene) : scene_(std::move(scene)) {}
    const std::string& scene() const { return scene_; }
    bool succeeded() const { return succeeded_; }
    void Advance() override;

private:
    std::string scene_;
    bool started_ = false;
    bool succeeded_ = false;
};

}  // namespace engine
