#pragma once
// The engine's runtime: owns every live scene object, runs the frame, the notifications,
// the routines, deferred destruction and scene changes.
//
// One frame (Step): the clock advances; input is latched; behaviours enabled since the last
// frame get Start; every enabled behaviour's Update runs in creation order; routines resume
// (next-frame waits, elapsed timed waits, finished awaited routines); asynchronous
// operations advance; LateUpdate; the GUI pass; end-of-frame routines; deferred
// destructions; a pending scene load. An exception escaping a notification or a routine is
// logged with the component's type and the frame goes on.
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SnapshotStack.h"

namespace engine {

class AsyncOperation;

class Runtime {
public:
    static Runtime& Get();
    // Destroys every object (with their destruction notifications) and clears all state;
    // for tests and tools that run several sessions in one process.
    static void Reset();

    void Step();
    bool inFrame() const { return inFrame_; }

    // --- objects ---
    GameObject* CreateObject(std::string name);
    static std::unique_ptr<GameObject> CreateAssetObject(std::string name);
    // Deep copy of `original` (live or asset) with its components, named "<name>(Clone)".
    GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
    // The same copy left inactive, for a caller that sets it up and then activates it once:
    // its creation and enable steps run on that activation, not before the set-up.
    GameObject* InstantiateInactive(const GameObject* original);
    // Destruction at the end of the frame (or after `delay` seconds of scaled time).
    void Destroy(Object* obj, float delay = 0);
    // Destruction now: notifications run and handles read null before this returns.
    void DestroyImmediate(Object* obj);
    // As DestroyImmediate for each object in turn, except that each parent drops all of its
    // destroyed children in one pass: rows taken out of a long list cost one step each,
    // wherever they stand in it.
    void DestroyImmediateAll(const std::vector<GameObject*>& objects);
    void DontDestroyOnLoad(GameObject* go);
    bool IsKeptOnLoad(const GameObject* go) const;

    // Every live object in creation order (including inactive ones).
    std::vector<GameObject*> AllObjects() const;
    std::vector<GameObject*> RootObjects() const;
    std::size_t objectCount() const { return liveObjects_; }

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (!o || o->destroying_) continue;
            if (!includeInactive && !o->activeInHierarchy()) continue;
            if (T* t = o->GetComponent<T>()) {
                if (auto* b = dynamic_cast<Behaviour*>(t); b && !includeInactive && !b->enabled()) continue;
                return t;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_) {
            if (!o || o->destroying_) continue;
            if (!includeInactive && !o->activeInHierarchy()) continue;
            for (T* t : o->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }

    // --- quit ---
    // Sends OnApplicationQuit to every behaviour of an active object, then destroys everything.
    void Quit();
    bool quitting() const { return quitting_; }

    // --- scenes (see SceneManager) ---
    const std::string& activeSceneName() const { return activeScene_; }
    // Loads now: every top-level object not kept across loads is destroyed, then the
    // scene's objects are created. False when the scene is missing or malformed.
    bool LoadSceneNow(const std::string& nameOrPath);
    void RequestSceneLoad(const std::string& nameOrPath);
    void AddAsyncOperation(std::shared_ptr<AsyncOperation> op);
    int AddSceneLoadedListener(std::function<void(const std::string&)> fn);
    void RemoveSceneLoadedListener(int token);

    // --- frame extras ---
    // A function called once per frame after LateUpdate (before the GUI pass); for engine
    // services that must be pumped (network polling lives in the game's own loop instead).
    int AddFrameHook(std::function<void()> fn);
    void RemoveFrameHook(int token);

    // --- internals used by GameObject, Behaviour and routines ---
    void OnComponentAttached(GameObject* go, Component* c);
    void ActivateHierarchy(GameObject* go);
    void DeactivateHierarchy(GameObject* go);
    void SetBehaviourEnabled(Behaviour* b, bool on);
    Coroutine StartRoutine(Behaviour* owner, Routine routine);
    void StartNested(CoroutineData* parent, std::coroutine_handle<Routine::promise_type> child);
    void StopRoutine(const std::shared_ptr<CoroutineData>& d);
    void StopRoutinesOf(Behaviour* owner);
    int frameIndex() const { return frame_; }

    // Runs fn, logging an exception that escapes it as coming from `c`'s notification `what`.
    static void Guard(const Component* c, const char* what, const std::function<void()>& fn);
    template <typename F>
    static void GuardCall(const Component* c, const char* what, F&& fn) {
        NotificationDepth depth;
        Contain(c, what, fn);
    }
    static void LogException(const Component* c, const char* what, const char* message);

private:
    // Memory of objects destroyed inside a notification is kept until no notification runs,
    // so the code that called it may still touch them.
    struct NotificationDepth {
        NotificationDepth() { ++notifyDepth_; }
        ~NotificationDepth() { --notifyDepth_; }
    };
    // Runs fn, logging an exception that escapes it (no depth of its own).
    template <typename F>
    static void Contain(const Component* c, const char* what, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            LogException(c, what, e.what());
        } catch (...) {
            LogException(c, what, "unknown exception");
        }
    }
    // Behaviours in creation order; a destroyed one leaves a null until the list is compacted
    // at the end of a frame. `slot` is the member of Behaviour that holds the index.
    struct BehaviourList {
        explicit BehaviourList(std::size_t Behaviour::*s) : slot(s) {}
        std::vector<Behaviour*> items;
        std::size_t dead = 0;
        std::size_t Behaviour::*slot;
        void Add(Behaviour* b);
        void Remove(Behaviour* b);
        void Compact();
        void Clear();
    };
    void ListBehaviour(Behaviour* b);
    void UnlistBehaviour(Behaviour* b);

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;

    void RunStarts();
    void RunUpdates(const BehaviourList& list, bool late);
    template <void (Behaviour::*Step)()>
    static void RunPass(const BehaviourList& list, const char* what);
    void RunGui();
    void ResumeRoutines(bool endOfFrame);
    void Resume(const std::shared_ptr<CoroutineData>& d);
    void AdvanceAsync();
    void ProcessDestroyQueue();
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void NotifyDestroySubtree(GameObject* go);
    void ReleaseSubtree(GameObject* go);
    void FreeGraveyard();
    void CompactLists();
    GameObject* CloneTree(const GameObject* src, Transform* parent);
    void DestroyAll();


    static inline int notifyDepth_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t liveObjects_ = 0;
    BehaviourList behaviours_{&Behaviour::slot_};
    // Only the behaviours whose type overrides the notification: the others' would do nothing.
    BehaviourList updaters_{&Behaviour::updateSlot_};
    BehaviourList lateUpdaters_{&Behaviour::lateUpdateSlot_};
    BehaviourList guiDrawers_{&Behaviour::guiSlot_};
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<Ref<Behaviour>> startBatch_;  // spare memory for the next batch of starts
    SnapshotStack<Ref<Component>> componentSnapshots_;
    SnapshotStack<Ref<GameObject>> objectSnapshots_;
    std::vector<std::shared_ptr<CoroutineData>> routines_;
    struct Pending {
        Ref<Object> target;
        double at;
    };
    std::vector<Pending> destroyQueue_;
    std::vector<Pending> dueBatch_;  // spare memory for the next batch of due destructions
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::unique_ptr<Object>> graveyardSpare_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncOps_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> sceneListeners_;
    std::vector<std::pair<int, std::function<void()>>> frameHooks_;
    int nextToken_ = 1;
    std::string pendingScene_;
    std::string activeScene_;
    bool inFrame_ = false;
    bool quitting_ = false;
    int frame_ = 0;
};

// Free-function forms of the usual object operations.
inline GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false) {
    return Runtime::Get().Instantiate(original, parent, worldPositionStays);
}
inline void Destroy(Object* obj, float delay = 0) { Runtime::Get().Destroy(obj, delay); }
inline void DestroyImmediate(Object* obj) { Runtime::Get().DestroyImmediate(obj); }
// Destroys the objects now, last first: rows of one list, made in this order, then leave
// their parent one step each however long the list is.
// The range holds plain pointers or Refs (a Ref to an object already gone is skipped).
template <typename Range>
void DestroyImmediateLastFirst(const Range& objects) {
    for (auto it = std::rbegin(objects); it != std::rend(objects); ++it) {
        Object* obj = nullptr;
        if constexpr (std::is_pointer_v<std::decay_t<decltype(*it)>>) obj = *it;
        else obj = it->get();
        if (obj) DestroyImmediate(obj);
    }
}
inline void DontDestroyOnLoad(GameObject* go) { Runtime::Get().DontDestroyOnLoad(go); }
template <typename T>
T* FindObjectOfType() {
    return Runtime::Get().FindObjectOfType<T>();
}

}  // namespace engine
