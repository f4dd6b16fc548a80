/*
 * Runs the object world of the engine: it owns the game objects, sends their behaviours the
 * life-cycle notifications, drives coroutines and async operations, and swaps scenes. Step
 * advances one frame in a fixed order, and code run inside it may create, disable or destroy
 * things at will. That works because lists are walked by index or from a snapshot, removals leave
 * null holes, and dead objects wait in a graveyard until the frame is over. CompactLists closes
 * the holes at the end of Step. Flags set before each notification keep Awake, OnEnable, Start and
 * OnDisable from being sent twice.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <unordered_set>

#include "engine/AssetBundle.h"
#include "engine/AsyncOperation.h"
#include "engine/Gui.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ObjectXml.h"
#include "engine/Resources.h"
#include "engine/Time.h"

namespace engine {

namespace {
// Returned by reference, so that Get can fill the pointer and Reset can null it.
Runtime*& Slot() {
    static Runtime* rt = nullptr;
    return rt;
}
}  // namespace

// Builds the runtime on first use; after a Reset the next call builds a fresh one.
Runtime& Runtime::Get() {
    Runtime*& rt = Slot();
    if (!rt) rt = new Runtime();
    return *rt;
}

// DestroyAll runs while the slot still holds the runtime, so an OnDestroy that calls Get reaches
// this instance instead of building a second one. Time is reset even when there was no runtime.
void Runtime::Reset() {
    Runtime*& rt = Slot();
    if (rt) {
        rt->DestroyAll();
        delete rt;
        rt = nullptr;
    }
    Time::Reset();
}

Runtime::Runtime() = default;
Runtime::~Runtime() = default;

// A null component is reported as "engine". The text is cut to fit the 512-byte buffer, terminator
// included.
void Runtime::LogException(const Component* c, const char* what, const char* message) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "Exception in %s.%s: %s", c ? c->TypeName() : "engine", what, message);
    Log::Error(buf);
}

void Runtime::Guard(const Component* c, const char* what, const std::function<void()>& fn) { GuardCall(c, what, fn); }

// ---------------------------------------------------------------- objects

GameObject* Runtime::CreateObject(std::string name) {
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name), false));
    GameObject* raw = go.get();
    // The index has to be read before the push. ReleaseSubtree uses it to find the owning pointer
    // without a search, and CompactLists rewrites it when objects move.
    raw->slot_ = objects_.size();
    objects_.push_back(std::move(go));
    ++liveObjects_;
    return raw;
}

// The caller owns the result. It is not entered in objects_, so scene changes and DestroyAll do
// not reach it.
std::unique_ptr<GameObject> Runtime::CreateAssetObject(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), true));
}

// ---------------------------------------------------------------- behaviour lists

void Runtime::BehaviourList::Add(Behaviour* b) {
    // slot is a pointer to member that names the behaviour's field for this list's index, so one
    // behaviour can sit in several lists at different places.
    b->*slot = items.size();
    items.push_back(b);
}

// Leaves a null hole instead of erasing, so the indices of a pass under way do not shift. The
// identity test makes the call harmless for a behaviour that is not in this list or was already
// removed, and keeps dead from being counted twice.
void Runtime::BehaviourList::Remove(Behaviour* b) {
    const std::size_t i = b->*slot;
    if (i < items.size() && items[i] == b) {
        items[i] = nullptr;
        ++dead;
    }
}

void Runtime::BehaviourList::Compact() {
    // Packing waits until more than 64 entries are dead and they make up more than half the list.
    // With 65 dead, a list of 129 is packed (130 > 129) and a list of 130 is left as it is.
    if (dead <= 64 || dead * 2 <= items.size()) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < items.size(); ++r) {
        if (!items[r]) continue;
        // The stored index must follow the move; with a stale one, Remove would fail its identity
        // test and leave a pointer to a dead behaviour in the list.
        items[r]->*slot = w;
        items[w++] = items[r];
    }
    items.resize(w);
    dead = 0;
}

void Runtime::BehaviourList::Clear() {
    items.clear();
    dead = 0;
}

// The notifies_ bits decide which passes visit the behaviour, so one without the Update bit costs
// the update pass nothing. UnlistBehaviour need not look at the bits, as Remove ignores a
// behaviour it does not find.
void Runtime::ListBehaviour(Behaviour* b) {
    behaviours_.Add(b);
    if (b->notifies_ & detail::kNotifiesUpdate) updaters_.Add(b);
    if (b->notifies_ & detail::kNotifiesLateUpdate) lateUpdaters_.Add(b);
    if (b->notifies_ & detail::kNotifiesGui) guiDrawers_.Add(b);
}

void Runtime::UnlistBehaviour(Behaviour* b) {
    behaviours_.Remove(b);
    updaters_.Remove(b);
    lateUpdaters_.Remove(b);
    guiDrawers_.Remove(b);
}

// Lists the behaviour even on an inactive object, but sends nothing there; ActivateHierarchy
// delivers Awake and OnEnable later. On an active object the order is Awake, OnEnable, then a
// place in the queue for Start.
void Runtime::OnComponentAttached(GameObject* go, Component* c) {
    if (go->isAsset_) return;
    if (auto* b = c->As<Behaviour>()) ListBehaviour(b);
    if (!go->activeInHierarchy()) return;
    // Awake and OnEnable may destroy the component, so keep is tested after each of them before c
    // or b is used again.
    Ref<Component> keep(c);
    if (!c->awoken_) {
        // Set before the call, so that an Awake which leads back here or into ActivateHierarchy is
        // not run a second time.
        c->awoken_ = true;
        if (auto* b = c->As<Behaviour>()) GuardCall(c, "Awake", [&] { b->Awake(); });
    }
    if (keep && c->isBehaviour_) {
        auto* b = static_cast<Behaviour*>(c);
        // Read after Awake, which may have disabled the behaviour or deactivated its object;
        // OnEnable then waits for a later activation.
        if (b->enabled_ && !b->enabledNotified_ && b->gameObject()->activeInHierarchy()) {
            b->enabledNotified_ = true;
            GuardCall(b, "OnEnable", [&] { b->OnEnable(); });
            if (keep && !b->started_) pendingStart_.emplace_back(b);
        }
    }
}

// Notifies the object's own components first and its children after them, so a parent is awake
// before anything below it. The awoken_ and enabledNotified_ flags make a repeated visit send
// nothing twice.
void Runtime::ActivateHierarchy(GameObject* go) {
    if (go->isAsset_ || go->destroying_) return;
    // Snapshot: notifications may add, remove or deactivate things.
    SnapshotStack<Ref<Component>>::Frame comps(componentSnapshots_);
    for (auto& c : go->components_) comps.push(c.get());
    Ref<GameObject> self(go);
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        // An earlier notification in this loop may have destroyed the object; go must not be
        // touched after that.
        if (!self) return;
        // Activity is read again for each component: when one Awake switches the object off, the
        // remaining components are left for the next activation.
        if (!c || c->destroying_ || !go->activeInHierarchy()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            if (auto* b = c->As<Behaviour>()) GuardCall(c, "Awake", [&] { b->Awake(); });
        }
        if (comps[i] && c->isBehaviour_) {
            auto* b = static_cast<Behaviour*>(c);
            if (b->enabled_ && !b->enabledNotified_ && go->activeInHierarchy()) {
                b->enabledNotified_ = true;
                GuardCall(b, "OnEnable", [&] { b->OnEnable(); });
                if (comps[i] && !b->started_) pendingStart_.emplace_back(b);
            }
        }
    }
    if (!self) return;
    // Taken after the components were notified, so children that an Awake has just added are
    // visited as well.
    SnapshotStack<Ref<GameObject>>::Frame kids(objectSnapshots_);
    for (Transform* t : go->transform_.children()) kids.push(t->gameObject());
    for (std::size_t i = 0; i < kids.size(); ++i) {
        GameObject* child = kids[i].get();
        if (child && child->activeSelf_ && child->activeInHierarchy()) ActivateHierarchy(child);
    }
}

// Counterpart of ActivateHierarchy. It leaves enabled_ alone, so a behaviour that was enabled gets
// OnEnable again when its object comes back.
void Runtime::DeactivateHierarchy(GameObject* go) {
    if (go->isAsset_) return;
    SnapshotStack<Ref<Component>>::Frame comps(componentSnapshots_);
    for (auto& c : go->components_)
        if (c->isBehaviour_) comps.push(c.get());
    for (std::size_t i = 0; i < comps.size(); ++i) {
        auto* b = static_cast<Behaviour*>(comps[i].get());
        // OnDisable goes to behaviours whose OnEnable was sent, which keeps the two in pairs.
        if (!b || !b->enabledNotified_) continue;
        b->enabledNotified_ = false;
        // Routines end with the deactivation and are not taken up again later. They stop before
        // OnDisable, so the handler already finds them ended.
        StopRoutinesOf(b);
        GuardCall(b, "OnDisable", [&] { b->OnDisable(); });
    }
    SnapshotStack<Ref<GameObject>>::Frame kids(objectSnapshots_);
    for (Transform* t : go->transform_.children()) kids.push(t->gameObject());
    for (std::size_t i = 0; i < kids.size(); ++i) {
        if (GameObject* child = kids[i].get(); child && child->activeSelf_) DeactivateHierarchy(child);
    }
}

// Stores the flag first and notifies only if the behaviour is awake. Before Awake the flag alone
// is enough, because OnComponentAttached and ActivateHierarchy read it when they decide on
// OnEnable.
void Runtime::SetBehaviourEnabled(Behaviour* b, bool on) {
    if (b->enabled_ == on) return;
    b->enabled_ = on;
    GameObject* go = b->gameObject();
    if (!go || go->isAsset_ || !b->awoken_) return;
    if (on) {
        if (go->activeInHierarchy() && !b->enabledNotified_) {
            b->enabledNotified_ = true;
            Ref<Behaviour> keep(b);
            GuardCall(b, "OnEnable", [&] { b->OnEnable(); });
            // Disabling and enabling again before the first Start queues the behaviour twice;
            // RunStarts drops the second entry by its started_ test.
            if (keep && !b->started_) pendingStart_.push_back(keep);
        }
    } else if (b->enabledNotified_) {
        b->enabledNotified_ = false;
        StopRoutinesOf(b);
        GuardCall(b, "OnDisable", [&] { b->OnDisable(); });
    }
}

// Copies an object with its components and then its children, recursively. The root is returned
// inactive, so no Awake runs on a half-built tree and the caller can still set the name, parent or
// fields.
GameObject* Runtime::CloneTree(const GameObject* src, Transform* parent) {
    GameObject* go = CreateObject(src->name_);
    go->tag_ = src->tag_;
    go->layer_ = src->layer_;
    go->hideFlags_ = src->hideFlags_;
    go->activeSelf_ = false;  // activated by the caller once the whole tree exists
    go->transform_.localPosition_ = src->transform_.localPosition_;
    go->transform_.localRotation_ = src->transform_.localRotation_;
    go->transform_.localScale_ = src->transform_.localScale_;
    if (parent) {
        // A fresh child of a fresh, inactive copy: no cycle to fear, no world place to keep
        // and nothing to activate, so only the link is made.
        GameObject::TouchShape();
        go->transform_.parent_ = parent;
        parent->AddChild(&go->transform_);
    }
    // Sized once: a model's tree is copied many times, and growing each list a step at a time
    // would allocate two or three times per object.
    go->components_.reserve(src->components_.size());
    go->transform_.children_.reserve(src->transform_.children_.size());
    for (const auto& c : src->components_) {
        // A component already marked for destruction is not carried over into the copy.
        if (c->destroying_) continue;
        auto copy = c->CloneComponent();
        if (!copy) {
            Log::Warning(std::string("Instantiate: component ") + c->TypeName() + " of " + src->name_ +
                         " cannot be copied and is left out");
            continue;
        }
        go->AttachCopy(std::move(copy), *c);
    }
    for (Transform* child : src->transform_.children()) {
        GameObject* c = CloneTree(child->gameObject(), &go->transform_);
        // Written straight to the field, with no notification: the copied root is still inactive,
        // and its activation later reads these flags to choose which children to enter.
        c->activeSelf_ = child->gameObject()->activeSelf_;
    }
    return go;
}

// Copies without a parent and links afterwards, so SetParent can apply worldPositionStays.
// Activation comes last, so Awake already sees the final name and parent.
GameObject* Runtime::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) return nullptr;
    GameObject* go = CloneTree(original, nullptr);
    go->name_ = original->name_ + "(Clone)";
    if (parent) go->transform_.SetParent(parent, worldPositionStays);
    go->SetActive(original->activeSelf_);
    return go;
}

// Leaves the copy inactive even when the original is active; the caller activates it once it is
// set up.
GameObject* Runtime::InstantiateInactive(const GameObject* original) {
    if (!original) return nullptr;
    GameObject* go = CloneTree(original, nullptr);
    go->name_ = original->name_ + "(Clone)";
    return go;
}

// Marks the root, since LoadSceneNow keeps or destroys whole trees. Calling this on a child
// therefore keeps its parents and siblings too.
void Runtime::DontDestroyOnLoad(GameObject* go) {
    if (!go || go->isAsset_) return;
    Transform* root = go->transform()->root();
    root->gameObject()->keepOnLoad_ = true;
}

bool Runtime::IsKeptOnLoad(const GameObject* go) const {
    if (!go) return false;
    const Transform* t = go->transform();
    while (t->parent()) t = t->parent();
    const GameObject* root = t->gameObject();
    // The comparison asks for every bit of DontSave; a root with only some of them set is not kept
    // by this test.
    return root->keepOnLoad_ || (root->hideFlags_ & HideFlags::DontSave) == HideFlags::DontSave;
}

// With no delay the target is marked at once, so the update and GUI passes skip it, but its
// notifications wait for the queue. With a delay it carries on unmarked until its time comes. A
// negative delay counts as zero.
void Runtime::Destroy(Object* obj, float delay) {
    if (!obj) return;
    GameObject::TouchShape();
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->isAsset_) return;
        if (delay <= 0) go->destroying_ = true;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) return;  // a transform goes with its object
        if (delay <= 0) c->destroying_ = true;
    }
    destroyQueue_.push_back({Ref<Object>(obj), Time::timeAsDouble() + std::max(0.0f, delay)});
    // Outside a frame nothing would work off the queue before the next Step, so it is done here.
    // During a frame or a notification it has to wait, because the target's own method may be on
    // the call stack.
    if (!inFrame_ && delay <= 0 && notifyDepth_ == 0) {
        ProcessDestroyQueue();
        FreeGraveyard();
    }
}

// Sends the notifications and unlinks the target before returning. The memory itself goes to the
// graveyard and, inside a frame or notification, stays there until later, so methods of the target
// still on the stack can return.
void Runtime::DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    GameObject::TouchShape();
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->isAsset_) return;
        DestroyObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) return;
        DestroyComponentNow(c);
    }
    if (!inFrame_ && notifyDepth_ == 0) FreeGraveyard();
}

// Works in two rounds: first each object gets its notifications while the trees are still linked,
// then all are unlinked and released.
void Runtime::DestroyImmediateAll(const std::vector<GameObject*>& objects) {
    // An object below another of the list goes with that one, as it would one by one.
    std::unordered_set<const GameObject*> listed(objects.begin(), objects.end());
    auto belowListed = [&](const GameObject* go) {
        for (const Transform* p = go->transform_.parent_; p; p = p->parent_)
            if (listed.count(p->gameObject())) return true;
        return false;
    };
    std::vector<Ref<GameObject>> dying;
    dying.reserve(objects.size());
    std::unordered_set<const GameObject*> seen;
    for (GameObject* go : objects) {
        // Drops null, dead and asset entries, objects below another listed one, and repeats. From
        // a list of A, a child of A, and A again, only the first A goes on.
        if (!go || !go->IsAlive() || go->isAsset_ || belowListed(go) || !seen.insert(go).second) continue;
        Ref<GameObject> keep(go);
        if (go->activeInHierarchy()) {
            go->destroying_ = true;
            DeactivateHierarchy(go);
        }
        // OnDisable may itself have destroyed the object, which then needs no second round of
        // notifications.
        if (!keep) continue;
        NotifyDestroySubtree(go);
        if (keep) dying.push_back(keep);
    }
    // A child leaves its parent's list in one step (its place becomes a hole), so the rows
    // go in one pass however many there are.
    for (const Ref<GameObject>& ref : dying) {
        GameObject* go = ref.get();
        if (!go) continue;
        if (Transform* p = go->transform_.parent_) p->RemoveChild(&go->transform_);
        go->transform_.parent_ = nullptr;
        ReleaseSubtree(go);
    }
    if (!inFrame_ && notifyDepth_ == 0) FreeGraveyard();
}

// Tells a whole tree that it is going, parents before children, without unlinking anything, so an
// OnDestroy can still reach its relatives. ReleaseSubtree does the unlinking afterwards.
void Runtime::NotifyDestroySubtree(GameObject* go) {
    go->destroying_ = true;
    SnapshotStack<Ref<Component>>::Frame comps(componentSnapshots_);
    for (auto& c : go->components_) comps.push(c.get());
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c) continue;
        c->destroying_ = true;
        if (auto* b = c->As<Behaviour>()) {
            StopRoutinesOf(b);
            // A behaviour whose Awake was never run gets no OnDestroy either.
            if (b->awoken_) GuardCall(b, "OnDestroy", [&] { b->OnDestroy(); });
        }
    }
    SnapshotStack<Ref<GameObject>>::Frame kids(objectSnapshots_);
    for (Transform* t : go->transform_.children()) kids.push(t->gameObject());
    for (std::size_t i = 0; i < kids.size(); ++i)
        if (GameObject* child = kids[i].get()) NotifyDestroySubtree(child);
}

// Unlinks and buries a tree, children first. It sends no notification, so the lists are walked
// directly instead of from a snapshot. The link from the top object to its parent must be cut by
// the caller.
void Runtime::ReleaseSubtree(GameObject* go) {
    for (Transform* t : go->transform_.children()) {
        t->parent_ = nullptr;
        ReleaseSubtree(t->gameObject());
    }
    go->transform_.children_.clear();
    go->transform_.holes_ = 0;
    for (auto& c : go->components_) {
        if (auto* b = c->As<Behaviour>()) UnlistBehaviour(b);
        c->MarkDead();
    }
    go->transform_.MarkDead();
    go->MarkDead();
    // The identity test makes sure the slot still holds this object. Moving the pointer out leaves
    // a null hole in objects_, which CompactLists closes later.
    if (go->slot_ < objects_.size() && objects_[go->slot_].get() == go) {
        graveyard_.push_back(std::move(objects_[go->slot_]));
        --liveObjects_;
    }
}

// Does nothing for an object already dead. Otherwise it sends OnDisable, then OnDestroy through
// the tree, and only then unlinks and buries it.
void Runtime::DestroyObjectNow(GameObject* go) {
    if (!go->IsAlive()) return;
    Ref<GameObject> keep(go);
    // Disable notifications first (as deactivation would), then destruction notifications.
    if (go->activeInHierarchy()) {
        // Set before OnDisable, as ActivateHierarchy turns away an object marked this way and a
        // handler cannot bring it back to life halfway.
        go->destroying_ = true;
        DeactivateHierarchy(go);
    }
    if (!keep) return;
    NotifyDestroySubtree(go);
    if (!keep) return;
    // The parent is read after the notifications, since a handler may have moved the object
    // elsewhere.
    if (Transform* p = go->transform_.parent_) {
        p->RemoveChild(&go->transform_);
        go->transform_.parent_ = nullptr;
    }
    ReleaseSubtree(go);
}

// Takes one component off its object with OnDisable, if OnEnable was sent, and then OnDestroy. The
// object and its other components stay.
void Runtime::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (!go) return;
    Ref<Component> keep(c);
    c->destroying_ = true;
    if (auto* b = c->As<Behaviour>()) {
        StopRoutinesOf(b);
        if (b->enabledNotified_) {
            b->enabledNotified_ = false;
            GuardCall(b, "OnDisable", [&] { b->OnDisable(); });
        }
        if (keep && b->awoken_) GuardCall(b, "OnDestroy", [&] { b->OnDestroy(); });
    }
    if (!keep) return;
    if (auto* b = c->As<Behaviour>()) UnlistBehaviour(b);
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            c->MarkDead();
            // Ownership moves to the graveyard before the erase; erasing the owner directly would
            // delete the component while its own method may still be running.
            graveyard_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

// Splits the due requests from the queue before carrying any out. Requests that the notifications
// add go to destroyQueue_ and are not part of this batch.
void Runtime::ProcessDestroyQueue() {
    if (destroyQueue_.empty()) return;
    double now = Time::timeAsDouble();
    // The due ones leave the queue, the others keep their order; the batch's memory is kept
    // for the next frame.
    std::vector<Pending> due;
    due.swap(dueBatch_);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        // With now at 2 and times 1, 5, 2 in the queue, the first and third become due and the 5
        // moves to the front, leaving one entry. The kept count is compared with i to avoid moving
        // an entry onto itself.
        if (destroyQueue_[i].at <= now)
            due.push_back(std::move(destroyQueue_[i]));
        else if (kept++ != i)
            destroyQueue_[kept - 1] = std::move(destroyQueue_[i]);
    }
    destroyQueue_.erase(destroyQueue_.begin() + static_cast<std::ptrdiff_t>(kept), destroyQueue_.end());
    struct KeepBatch {
        std::vector<Pending>& batch;
        std::vector<Pending>& spare;
        // A destructor does this so that the memory goes back even if the loop is left by an
        // exception. Clearing first means the spare list holds no references between calls.
        ~KeepBatch() {
            batch.clear();
            spare.swap(batch);
        }
    } keep{due, dueBatch_};
    for (auto& p : due) {
        Object* obj = p.target.get();
        // An earlier entry of the batch may have taken this one with it, as when an object and one
        // of its components were both queued.
        if (!obj) continue;
        if (auto* go = dynamic_cast<GameObject*>(obj)) {
            DestroyObjectNow(go);
        } else if (auto* c = dynamic_cast<Component*>(obj)) {
            DestroyComponentNow(c);
        }
    }
}

void Runtime::FreeGraveyard() {
    // Objects may hold the last owner of other graveyard entries; free in a loop. What they
    // bury meanwhile goes to the spare list; the lists' memory is kept from frame to frame.
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Object>> dead;
        dead.swap(graveyard_);
        graveyard_.swap(graveyardSpare_);
        // The destructors run here. graveyard_ is by now a different list, so burying something
        // from a destructor does not change the one being cleared.
        dead.clear();
        graveyardSpare_.swap(dead);
    }
    // Both lists are empty at this point; the roomier one becomes the graveyard, so the next frame
    // is less likely to allocate.
    if (graveyardSpare_.capacity() > graveyard_.capacity()) graveyard_.swap(graveyardSpare_);
}

// Moves entries to new indices, so it must run when no pass is walking these lists; Step calls it
// last.
void Runtime::CompactLists() {
    behaviours_.Compact();
    updaters_.Compact();
    lateUpdaters_.Compact();
    guiDrawers_.Compact();
    std::size_t deadObjects = objects_.size() - liveObjects_;
    // Same rule as for the behaviour lists: of 300 slots, 160 dead are packed (320 > 300), while
    // 100 dead are left.
    if (deadObjects > 64 && deadObjects * 2 > objects_.size()) {
        std::size_t w = 0;
        for (std::size_t r = 0; r < objects_.size(); ++r) {
            if (!objects_[r]) continue;
            objects_[r]->slot_ = w;
            objects_[w++] = std::move(objects_[r]);
        }
        objects_.resize(w);
    }
    if (!routines_.empty()) {
        routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                       [](const std::shared_ptr<CoroutineData>& d) { return d->done && !d->running; }),
                        routines_.end());
    }
}

// Skips the holes in objects_. The pointers carry no ownership.
std::vector<GameObject*> Runtime::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(liveObjects_);
    for (const auto& o : objects_)
        if (o && o->IsAlive()) out.push_back(o.get());
    return out;
}

// Returns a separate list, so callers can destroy roots while they walk it.
std::vector<GameObject*> Runtime::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o && o->IsAlive() && !o->transform_.parent_) out.push_back(o.get());
    return out;
}

// ---------------------------------------------------------------- frame

void Runtime::Step() {
    // While this is set, queued destruction, scene requests and the freeing of dead objects are
    // put off until the passes below are over.
    inFrame_ = true;
    ++frame_;
    Time::BeginFrame();
    Input::BeginFrame();
    // Comes before the updates, so a behaviour enabled in an earlier frame has run Start before
    // its first Update.
    RunStarts();
    RunUpdates(updaters_, false);
    ResumeRoutines(false);
    AdvanceAsync();
    RunUpdates(lateUpdaters_, true);
    // The count taken at the start leaves hooks added meanwhile for the next frame; the second
    // test covers hooks that were removed and made the list shorter.
    for (std::size_t i = 0, n = frameHooks_.size(); i < n && i < frameHooks_.size(); ++i) {
        // A copy, since a hook may remove itself and so destroy the stored function while it is
        // running.
        auto fn = frameHooks_[i].second;
        GuardCall(nullptr, "FrameHook", fn);
    }
    RunGui();
    ResumeRoutines(true);
    ProcessDestroyQueue();
    inFrame_ = false;
    if (!pendingScene_.empty()) {
        std::string scene = std::move(pendingScene_);
        // A moved-from string has no guaranteed content, so it is cleared explicitly; leftover
        // text would ask for another load next frame.
        pendingScene_.clear();
        LoadSceneNow(scene);
    }
    // After the scene change, so objects of the old scene are freed in the same step.
    FreeGraveyard();
    CompactLists();
}

void Runtime::RunStarts() {
    if (pendingStart_.empty()) return;
    // Starts may enable further behaviours; those start next frame.
    // The two lists trade places, so both keep their memory from frame to frame.
    std::vector<Ref<Behaviour>> batch;
    batch.swap(startBatch_);
    batch.swap(pendingStart_);
    for (auto& ref : batch) {
        Behaviour* b = ref.get();
        // A behaviour can be queued more than once before its first Start.
        if (!b || b->started_) continue;
        if (!b->isActiveAndEnabled()) {
            // Not active now: it starts when it is enabled again.
            continue;
        }
        // Set before the call, so a Start that throws still counts as done and is not repeated
        // when the behaviour is next enabled.
        b->started_ = true;
        GuardCall(b, "Start", [&] { b->Start(); });
    }
    batch.clear();
    startBatch_.swap(batch);
}

void Runtime::RunUpdates(const BehaviourList& list, bool late) {
    if (late)
        RunPass<&Behaviour::LateUpdate>(list, "LateUpdate");
    else
        RunPass<&Behaviour::Update>(list, "Update");
}

template <void (Behaviour::*Step)()>
void Runtime::RunPass(const BehaviourList& list, const char* what) {
    // One depth for the whole pass: nothing runs between two behaviours' steps, and this is
    // the per-frame path of every behaviour.
    NotificationDepth depth;
    // Behaviours added during the pass wait for the next frame.
    const std::size_t n = list.items.size();
    // Walks by index because a step may add behaviours and make the vector reallocate; a removal
    // only nulls its entry, so the others are neither skipped nor visited twice.
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = list.items[i];
        // enabledNotified_ covers both a disabled behaviour and an inactive object, as it is
        // cleared in either case.
        if (!b || !b->started_ || !b->enabledNotified_ || b->destroying_) continue;
        Contain(b, what, [b] { (b->*Step)(); });
    }
}

void Runtime::RunGui() {
    Gui::BeginPass();
    struct EndPass {
        // Run by the destructor, so the pass is closed even when an exception leaves the loop.
        ~EndPass() { Gui::EndPass(); }
    } endPass;
    const std::size_t n = guiDrawers_.items.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = guiDrawers_.items[i];
        if (!b || !b->started_ || !b->enabledNotified_ || b->destroying_) continue;
        GuardCall(b, "OnGUI", [b] { b->OnGUI(); });
    }
}

void Runtime::AddAsyncOperation(std::shared_ptr<AsyncOperation> op) { asyncOps_.push_back(std::move(op)); }

void Runtime::AdvanceAsync() {
    if (asyncOps_.empty()) return;
    // The copy also keeps each operation alive while it advances. One queued meanwhile gets its
    // first Advance next frame.
    auto ops = asyncOps_;  // an operation may queue another
    for (auto& op : ops) {
        if (!op->isDone()) op->Advance();
    }
    asyncOps_.erase(std::remove_if(asyncOps_.begin(), asyncOps_.end(),
                                   [](const std::shared_ptr<AsyncOperation>& o) { return o->isDone(); }),
                    asyncOps_.end());
}

int Runtime::AddFrameHook(std::function<void()> fn) {
    // Hooks and scene listeners draw from the same counter, so a token belongs to one of them and
    // has no effect in the other's remove call.
    int t = nextToken_++;
    frameHooks_.emplace_back(t, std::move(fn));
    return t;
}

void Runtime::RemoveFrameHook(int token) {
    frameHooks_.erase(std::remove_if(frameHooks_.begin(), frameHooks_.end(), [&](auto& p) { return p.first == token; }),
                      frameHooks_.end());
}

// ---------------------------------------------------------------- routines

CoroutineData::~CoroutineData() {
    // The record owns the coroutine frame. Resume and StopRoutine null the handle once they have
    // destroyed it, so the frame is not destroyed twice.
    if (handle) handle.destroy();
}

namespace detail {
// Records what a routine waits for. It clears awaited and predicate, so a caller that needs one of
// them must set it after this call, as StartNested does.
void SuspendFor(CoroutineData* self, WaitKind kind, double until) {
    if (!self) return;
    self->wait = kind;
    self->until = until;
    // Lets ResumeRoutines tell a wait begun in this frame from an older one.
    self->suspendFrame = Runtime::Get().frameIndex();
    self->awaited.reset();
    self->predicate = nullptr;
}
double ScaledNow() { return Time::timeAsDouble(); }
double RealNow() { return Time::realtimeSinceStartupAsDouble(); }
}  // namespace detail

// Hands the child's frame to the runtime. The child runs inside this call up to its first
// suspension, while the parent stays suspended.
void Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    Runtime::Get().StartNested(parent.promise().self, release());
}

// Runs the routine up to its first suspension before returning, so the handle may already stand
// for a finished one. A missing, inactive or dying owner gets a warning and an empty handle.
Coroutine Runtime::StartRoutine(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy() || owner->destroying_) {
        Log::Warning(std::string("Coroutine couldn't be started because the game object '") +
                     (owner && owner->gameObject() ? owner->gameObject()->name() : std::string("?")) +
                     "' is inactive!");
        return {};
    }
    auto d = std::allocate_shared<CoroutineData>(detail::RoutineAllocator<CoroutineData>{});
    auto h = routine.release();
    h.promise().self = d.get();
    d->handle = h;
    d->owner = owner;
    // Listed before it first runs, so that StopRoutinesOf finds it if its own body disables or
    // destroys the owner.
    routines_.push_back(d);
    Resume(d);
    return Coroutine(d);
}

void Runtime::StartNested(CoroutineData* parent, std::coroutine_handle<Routine::promise_type> child) {
    if (!parent) {
        // Without a parent there is no owner to run under; the child's frame is destroyed unrun.
        if (child) child.destroy();
        return;
    }
    auto d = std::allocate_shared<CoroutineData>(detail::RoutineAllocator<CoroutineData>{});
    child.promise().self = d.get();
    d->handle = child;
    // Sharing the owner means that StopRoutinesOf ends parent and child together.
    d->owner = parent->owner;
    routines_.push_back(d);
    // The wait must be recorded before the child runs, and awaited must be set after SuspendFor,
    // which resets it.
    detail::SuspendFor(parent, WaitKind::Routine, 0);
    parent->awaited = d;
    Resume(d);
}

void Runtime::Resume(const std::shared_ptr<CoroutineData>& d) {
    // Resuming a coroutine that is already running is undefined behaviour, and a routine can get
    // here again through something it calls.
    if (d->done || d->running) return;
    d->running = true;
    d->handle.resume();
    d->running = false;
    if (d->error) {
        try {
            // Rethrown on the spot just to reach the message. The error ends this routine and goes
            // no further than the log.
            std::rethrow_exception(d->error);
        } catch (const std::exception& e) {
            LogException(d->owner, "Coroutine", e.what());
        } catch (...) {
            LogException(d->owner, "Coroutine", "unknown exception");
        }
        d->error = nullptr;
        d->done = true;
    }
    if (d->handle.done()) d->done = true;
    if (d->done && d->handle) {
        // Also reached by a routine stopped from its own body: StopRoutine leaves a running frame
        // alone, and it can be destroyed once resume has returned.
        d->handle.destroy();
        d->handle = nullptr;
    }
    if (d->done) {
        // A routine waiting for this one goes on at once, as a nested call would return.
        for (std::size_t i = 0; i < routines_.size(); ++i) {
            // Held by value, because the resumed routine may start others and make routines_
            // reallocate. A child that ended by an exception wakes its parent as well.
            std::shared_ptr<CoroutineData> w = routines_[i];
            if (!w->done && w->wait == WaitKind::Routine && w->awaited == d) Resume(w);
        }
    }
}

// Does not wake a routine that waits for this one; ResumeRoutines does so when it sees awaited
// done. The record stays listed until CompactLists.
void Runtime::StopRoutine(const std::shared_ptr<CoroutineData>& d) {
    if (!d || d->done) return;
    d->done = true;
    if (!d->running && d->handle) {
        d->handle.destroy();
        d->handle = nullptr;
    }
}

void Runtime::StopRoutinesOf(Behaviour* owner) {
    for (auto& d : routines_) {
        if (d->owner == owner && !d->done) StopRoutine(d);
    }
}

void Runtime::ResumeRoutines(bool endOfFrame) {
    // Routines started during this pass have already run up to their first suspension, so they are
    // not visited again in it.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
        std::shared_ptr<CoroutineData> d = routines_[i];
        if (d->done || d->running) continue;
        bool ready = false;
        if (endOfFrame) {
            ready = d->wait == WaitKind::EndOfFrame;
        } else {
            switch (d->wait) {
                // A routine that suspends in frame 10 fails 10 < 10 in that frame's pass and goes
                // on in frame 11. The same test makes a wait of zero seconds last until the next
                // frame.
                case WaitKind::NextFrame: ready = d->suspendFrame < frame_; break;
                case WaitKind::Seconds: ready = d->suspendFrame < frame_ && Time::timeAsDouble() >= d->until; break;
                case WaitKind::RealSeconds:
                    ready = d->suspendFrame < frame_ && Time::realtimeSinceStartupAsDouble() >= d->until;
                    break;
                // Catches a child that was stopped, or that ended within StartNested while its
                // parent was still marked running and Resume could not go on with it.
                case WaitKind::Routine: ready = !d->awaited || d->awaited->done; break;
                case WaitKind::Until: {
                    bool ok = false;
                    // ok starts false, so a predicate that throws does not count as ready; a
                    // missing one does. There is no frame test here, so the condition may be met
                    // in the same frame the wait began.
                    GuardCall(d->owner, "Coroutine", [&] { ok = !d->predicate || d->predicate(); });
                    ready = ok;
                    break;
                }
                case WaitKind::EndOfFrame: break;
            }
        }
        if (ready) Resume(d);
    }
}

// ---------------------------------------------------------------- scenes

int Runtime::AddSceneLoadedListener(std::function<void(const std::string&)> fn) {
    int t = nextToken_++;
    sceneListeners_.emplace_back(t, std::move(fn));
    return t;
}

void Runtime::RemoveSceneLoadedListener(int token) {
    sceneListeners_.erase(
        std::remove_if(sceneListeners_.begin(), sceneListeners_.end(), [&](auto& p) { return p.first == token; }),
        sceneListeners_.end());
}

// Inside a frame the load waits for the end of Step, after the passes. Each request overwrites the
// one before, so the last of a frame wins.
void Runtime::RequestSceneLoad(const std::string& nameOrPath) {
    if (inFrame_)
        pendingScene_ = nameOrPath;
    else
        LoadSceneNow(nameOrPath);
}

// Finds, reads and parses the new scene before touching the current one, so each failure returns
// false with the current scene still in place.
bool Runtime::LoadSceneNow(const std::string& nameOrPath) {
    std::string name = nameOrPath;
    // Folders are dropped and the fixed one put back: "Scenes/Pvp_Login" gives the name
    // "Pvp_Login" and the path "Scenes/Pvp_Login".
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    std::string path = "Scenes/" + name;
    std::optional<std::string> text, file;
    // A scene held by a loaded asset bundle answers before the resource files.
    if (auto fromBundle = AssetBundle::FindLoadedScene(name)) {
        text = std::move(fromBundle->first);
        file = std::move(fromBundle->second);
    } else {
        file = Resources::ResolveFile(path, AssetKind::Scene);
        if (!file) {
            Log::Error("Scene '" + name + "' couldn't be loaded: no file " + path + ".scene under the resources");
            return false;
        }
        text = Resources::ReadFile(*file);
        if (!text) {
            Log::Error("Scene '" + name + "' couldn't be loaded: " + *file + " cannot be read");
            return false;
        }
    }
    auto scene = ParseSceneXml(*text, *file);
    if (!scene) return false;  // the parser logged the reason

    // Every top-level object not kept across loads goes.
    for (GameObject* root : RootObjects()) {
        if (!IsKeptOnLoad(root)) DestroyObjectNow(root);
    }
    activeScene_ = name;
    for (auto& root : scene->roots) {
        GameObject* go = CloneTree(root.get(), nullptr);
        go->name_ = root->name();
        // Each root is activated before the next is copied, so an Awake in the first tree runs
        // before the later trees exist.
        go->SetActive(root->activeSelf());
    }
    // A copy, since a listener may add or remove listeners while it is called.
    auto listeners = sceneListeners_;
    for (auto& entry : listeners) {
        auto& fn = entry.second;  // a named reference: clang 14 cannot capture structured bindings
        GuardCall(nullptr, "SceneLoaded", [&] { fn(name); });
    }
    return true;
}

void SceneLoadOperation::Advance() {
    if (!started_) {
        // The load itself happens on the frame after the request, as a real loader's would.
        started_ = true;
        progress_ = 0.5f;
        return;
    }
    if (!allowSceneActivation) {
        // Checked again on each Advance, so the operation stays at 0.9 until activation is
        // allowed.
        progress_ = 0.9f;
        return;
    }
    // The operation completes whether or not the load worked; succeeded_ tells the two apart.
    succeeded_ = Runtime::Get().LoadSceneNow(scene_);
    Complete();
}

// ---------------------------------------------------------------- quit

void Runtime::Quit() {
    if (quitting_) return;
    // Set before the handlers run, so a Quit called from one of them returns at once.
    quitting_ = true;
    const std::size_t n = behaviours_.items.size();
    for (std::size_t i = 0; i < n && i < behaviours_.items.size(); ++i) {
        Behaviour* b = behaviours_.items[i];
        // Asks for an active object but not for an enabled behaviour. Every handler is called
        // before DestroyAll sends the first OnDestroy.
        if (!b || !b->gameObject() || !b->gameObject()->activeInHierarchy()) continue;
        GuardCall(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    }
    DestroyAll();
}

// Takes down the world with notifications first and empties the lists afterwards, since the
// handlers still use them.
void Runtime::DestroyAll() {
    for (GameObject* root : RootObjects()) {
        // The handlers of an earlier root may have destroyed this one.
        if (root->IsAlive()) DestroyObjectNow(root);
    }
    destroyQueue_.clear();
    FreeGraveyard();
    // Stopping destroys the coroutine frames now; clearing the list alone would leave a frame
    // alive as long as someone else shares its record.
    for (auto& d : routines_) StopRoutine(d);
    routines_.clear();
    objects_.clear();
    behaviours_.Clear();
    updaters_.Clear();
    lateUpdaters_.Clear();
    guiDrawers_.Clear();
    pendingStart_.clear();
    asyncOps_.clear();
    liveObjects_ = 0;
}

}  // namespace engine
