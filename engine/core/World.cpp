/*
 * Owns the objects and drives them through each frame. Step advances the clock, then runs
 * component calls, routines and hooks in a fixed order, leaving deletion and scene loads to the
 * end. New components pass through Activate, which may queue them for Start; only started, enabled
 * ones get frame calls. Destroy merely marks and queues, and ProcessDestroys deletes later, so
 * pointers held during the updates stay valid until then.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Engine {

World* World::current_ = nullptr;

World::World() {
    // Thrown before current_ is touched, so the existing world stays current.
    if (current_) throw std::logic_error("only one engine world may exist at a time");
    current_ = this;
    routines_ = std::make_unique<RoutineScheduler>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
}

World::~World() {
    // Everything goes without lifecycle calls, as when a process ends.
    routines_.reset();
    objects_.clear();
    scenes_.reset();
    while (!services_.empty()) services_.pop_back();
    // Cleared last, so destructors run above can still reach the world through Current().
    current_ = nullptr;
}

World& World::Current() {
    assert(current_ && "no engine world exists");
    return *current_;
}

World* World::TryCurrent() {
    return current_;
}

ConnectionId World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    const ConnectionId id = ++lastHookId_;
    hooks_[static_cast<size_t>(phase)].push_back({id, std::move(hook)});
    return id;
}

// Empties the hook instead of erasing it, so a hook may remove itself or another while RunPhase is
// walking the list by index. A hook emptied before its turn does not run.
void World::RemovePhaseHook(ConnectionId id) {
    for (auto& list : hooks_) {
        for (auto& h : list) {
            if (h.id == id) h.fn = nullptr;  // pruned when the phase next runs
        }
    }
}

void World::RunPhase(FramePhase phase) {
    auto& list = hooks_[static_cast<size_t>(phase)];
    // The size is read again on each pass, so a hook added to this phase by another hook runs in
    // the same pass.
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].fn) {
            auto fn = list[i].fn;  // the hook may add hooks and move the list
            fn();
        }
    }
    std::erase_if(list, [](const Hook& h) { return !h.fn; });
}

void World::Step(float realDeltaSeconds) {
    TimeState& t = time_;
    ++t.frameCount;
    // The cap applies before the time scale: a 2 second stall counts as 1/3 second by default, and
    // at scale 2 gives a scaled delta of 2/3.
    t.unscaledDeltaTime = std::clamp(realDeltaSeconds, 0.0f, t.maximumDeltaTime);
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.unscaledTime += t.unscaledDeltaTime;
    t.time += t.deltaTime;

    RunPhase(FramePhase::Input);
    // Must follow the clock update above, because the fixed steps catch up with t.time. Components
    // started just below get their first FixedUpdate in a later frame.
    RunFixedSteps();
    RunStarts();
    RunPhase(FramePhase::Start);
    RunUpdates(&Component::Update);
    RunPhase(FramePhase::Update);
    routines_->ResumeFrameWaits();
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Tweens);
    RunUpdates(&Component::LateUpdate);
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::Render);
    routines_->ResumeEndOfFrame();
    RunPhase(FramePhase::EndOfFrame);
    ProcessDestroys();
    RunPhase(FramePhase::Destroy);
    scenes_->ProcessQueuedLoads();
    RunPhase(FramePhase::SceneLoad);
}

void World::RunFixedSteps() {
    TimeState& t = time_;
    t.inFixedTimeStep = true;
    // Runs zero or more steps and carries the remainder over: with a step of 0.02 and time at
    // 0.05, steps end at 0.02 and 0.04, and 0.01 waits for the next frame. The small tolerance
    // keeps rounding from delaying a step that is due.
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9) {
        t.fixedTime += t.fixedDeltaTime;
        RunUpdates(&Component::FixedUpdate);
        RunPhase(FramePhase::FixedUpdate);
    }
    t.inFixedTimeStep = false;
}

void World::RunStarts() {
    std::vector<Ref<Component>> starting;
    // Taking the list first means a component enabled by one of these Starts is queued for the
    // next frame.
    starting.swap(pendingStart_);
    for (const Ref<Component>& ref : starting) {
        Component* c = ref.Get();
        if (!c) continue;
        // Cleared even when the Start is skipped, so a component disabled before its Start can be
        // queued again by Activate when it is enabled.
        c->startQueued_ = false;
        if (c->started_ || c->destroyPending_ || !c->enabledCalled_) continue;
        c->started_ = true;
        c->Start();
    }
}

void World::RunUpdates(void (Component::*call)()) {
    // Components added meanwhile wait for their Start; destroyed ones leave a gap.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = behaviours_[i];
        if (c && c->started_ && c->enabledCalled_ && !c->destroyPending_) (c->*call)();
    }
}

// ---- objects ------------------------------------------------------------------

GameObject* World::CreateObject(std::string name) {
    auto object =
        std::unique_ptr<GameObject>(new GameObject(std::move(name), scenes_->SceneForNewObjects()));
    GameObject* raw = object.get();
    // Kept in step with the object's place in objects_, so DeleteSubtree can remove it without a
    // search.
    raw->worldIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    return raw;
}

void World::OnAttached(Component& c) {
    if (c.WantsFrameCalls()) {
        c.behaviourSlot_ = behaviours_.size();
        behaviours_.push_back(&c);
    }
    Activate(c);
}

// Brings a component as far as its state allows, and can be called repeatedly: the flags let Awake
// run once and OnEnable once per enabling. Awake needs only an active object, so a disabled
// component on one still gets it.
void World::Activate(Component& c) {
    if (batchDepth_ > 0) {
        pendingActivation_.emplace_back(&c);
        return;
    }
    if (c.destroyPending_ || !c.gameObject_->ActiveInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        // Awake may have destroyed the component or deactivated its object, so both are checked
        // again before OnEnable.
        if (c.destroyPending_ || !c.gameObject_->ActiveInHierarchy()) return;
    }
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.OnEnable();
        if (!c.started_ && !c.startQueued_ && c.WantsFrameCalls()) {
            c.startQueued_ = true;
            pendingStart_.emplace_back(&c);
        }
    }
}

void World::Deactivate(Component& c, bool stopRoutines) {
    // OnDisable is paired with an earlier OnEnable; a component that was never enabled gets
    // neither.
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
    if (stopRoutines && c.routineCount_ > 0) routines_->StopAll(&c);
}

void World::EndBatch() {
    // The depth must be zero before the loop below, or Activate would put each component back on
    // the list being walked and the loop would not end.
    if (--batchDepth_ > 0) return;
    // Activation may build more objects; those join the end of the list.
    for (size_t i = 0; i < pendingActivation_.size(); ++i) {
        if (Component* c = pendingActivation_[i].Get()) Activate(*c);
    }
    pendingActivation_.clear();
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroyPending_) return;
    if (delaySeconds > 0) {
        // Nothing is marked yet, so the object runs normally until its deadline. That is in scaled
        // time: a delay of 2.5 set at time 10 falls due in the first frame to reach 12.5, and a
        // time scale of 0 holds it off.
        delayedDestroys_.push_back({Ref<Object>(object), true, time_.time + delaySeconds});
        return;
    }
    // The whole subtree is marked at once, so its components get no more updates this frame,
    // though they exist until ProcessDestroys. Destroying a marked child again does nothing.
    object->ForEachInSubtree(true, [this](const GameObject& go) {
        auto& g = const_cast<GameObject&>(go);
        g.destroyPending_ = true;
        for (auto& c : g.components_) MarkDestroyPending(*c);
        return true;
    });
    destroyQueue_.push_back({Ref<Object>(object), true, 0});
}

void World::Destroy(Component* component, float delaySeconds) {
    if (!component || component->destroyPending_) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("a transform cannot be destroyed on its own: destroy '{}' instead",
                   component->gameObject().Name());
        return;
    }
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({Ref<Object>(component), false, time_.time + delaySeconds});
        return;
    }
    MarkDestroyPending(*component);
    destroyQueue_.push_back({Ref<Object>(component), false, 0});
}

void World::MarkDestroyPending(Component& c) {
    c.destroyPending_ = true;
    if (c.routineCount_ > 0) routines_->StopAll(&c);  // a doomed component no longer runs
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform& root = object->transform().Root();
    if (&root != &object->transform()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '{}' is a child",
                     object->Name());
        return;
    }
    Scene* kept = scenes_->KeptScene();
    if (object->GetScene() == kept) return;
    // Has to come before MoveToScene, because Detach finds the root list through the object's
    // present scene.
    root.Detach();
    object->MoveToScene(kept);
    kept->rootTransforms_.push_back(&root);
}

void World::ProcessDestroys() {
    for (auto& d : delayedDestroys_) {
        if (d.deadline > time_.time) continue;
        if (Object* target = d.target.Get()) {
            if (d.isObject) {
                // Called without a delay, so it adds to destroyQueue_ and leaves the list being
                // walked alone.
                Destroy(static_cast<GameObject*>(target));
            } else {
                Destroy(static_cast<Component*>(target));
            }
        }
        d.target.Reset();
    }
    std::erase_if(delayedDestroys_, [](const PendingDestroy& d) { return !d.target; });

    // OnDestroy handlers may destroy more; keep going until nothing is left.
    while (!destroyQueue_.empty()) {
        std::vector<PendingDestroy> queue;
        // Handlers add to destroyQueue_ while this batch is walked, so the batch is moved to a
        // list of its own.
        queue.swap(destroyQueue_);
        for (auto& d : queue) {
            Object* target = d.target.Get();
            // An earlier entry may have deleted this target as part of its subtree.
            if (!target) continue;
            if (d.isObject) {
                DestroyObjectNow(*static_cast<GameObject*>(target));
            } else {
                DestroyComponentNow(*static_cast<Component*>(target));
            }
        }
    }
    CompactBehaviours();
}

void World::Unlist(Component& c) {
    if (!c.WantsFrameCalls()) return;
    // Leaves a gap rather than erasing, so the other components' slots and any index loop in
    // RunUpdates stay correct.
    behaviours_[c.behaviourSlot_] = nullptr;
    behavioursHaveGaps_ = true;
}

void World::CompactBehaviours() {
    if (!behavioursHaveGaps_) return;
    behavioursHaveGaps_ = false;
    std::erase(behaviours_, nullptr);
    // Erasing keeps creation order but shifts entries down, so each slot number is written again
    // for Unlist.
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->behaviourSlot_ = i;
}

void World::DestroyObjectNow(GameObject& object) {
    object.transform().Detach();
    object.transform().parent_ = nullptr;
    std::vector<GameObject*> subtree;
    object.ForEachInSubtree(true, [&](const GameObject& go) {
        subtree.push_back(const_cast<GameObject*>(&go));
        return true;
    });
    // Two full passes before any deletion: every OnDisable in the subtree comes before the first
    // OnDestroy, and handlers can still reach the other objects in it.
    for (GameObject* go : subtree) {
        for (auto& c : go->components_) Deactivate(*c, true);
    }
    for (GameObject* go : subtree) {
        for (auto& c : go->components_) {
            if (c->awoken_) c->OnDestroy();
        }
    }
    DeleteSubtree(object);
}

void World::DeleteSubtree(GameObject& object) {
    for (Transform* child : object.transform().children_) DeleteSubtree(child->gameObject());
    for (auto& c : object.components_) Unlist(*c);
    // Read after the children are gone, since their removal may have moved this object within
    // objects_.
    const size_t index = object.worldIndex_;
    // Fills the hole with the last object instead of shifting the rest: removing index 1 of 5
    // moves object 4 to index 1. The list therefore does not keep creation order.
    std::swap(objects_[index], objects_.back());
    objects_[index]->worldIndex_ = index;
    objects_.pop_back();  // deletes the object and its components
}

void World::DestroyComponentNow(Component& c) {
    Deactivate(c, true);
    if (c.awoken_) c.OnDestroy();
    // Must come before the erase below, which frees the component.
    Unlist(c);
    auto& list = c.gameObject_->components_;
    list.erase(
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }));
}

void World::ForEachObject(bool includeInactive,
                          const std::function<bool(GameObject&)>& visit) const {
    // Carries a visitor's false across roots and scenes, so the whole walk ends and not just one
    // subtree.
    bool going = true;
    auto walk = [&](const Scene& scene) {
        for (Transform* root : scene.rootTransforms_) {
            if (!going) return;
            root->gameObject().ForEachInSubtree(includeInactive, [&](const GameObject& go) {
                if (going && !go.destroyPending_) going = visit(const_cast<GameObject&>(go));
                return going;
            });
        }
    };
    for (int i = 0; i < scenes_->SceneCount() && going; ++i) walk(*scenes_->GetSceneAt(i));
    if (going) walk(*scenes_->KeptScene());
}

// ---- application ---------------------------------------------------------------

void World::ForEachAwakeComponent(const std::function<void(Component&)>& fn) {
    // Collected before any call, so handlers may create or destroy objects without disturbing the
    // walk; components gone by their turn are skipped. Only enabled components on active objects
    // are taken.
    std::vector<Ref<Component>> targets;
    ForEachObject(false, [&](GameObject& go) {
        for (auto& c : go.components_) {
            if (c->enabledCalled_) targets.emplace_back(c.get());
        }
        return true;
    });
    for (auto& ref : targets) {
        if (Component* c = ref.Get()) fn(*c);
    }
}

void World::SetApplicationPaused(bool paused) {
    // Repeating the present state notifies nobody. On a change, components hear of it before the
    // signal's listeners.
    if (paused_ == paused) return;
    paused_ = paused;
    ForEachAwakeComponent([&](Component& c) { c.OnApplicationPause(paused); });
    applicationPaused.Raise(paused);
}

// Notifies once and sets a flag. Step does not check it, so ending the frame loop is up to whoever
// reads QuitRequested.
void World::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    ForEachAwakeComponent([](Component& c) { c.OnApplicationQuit(); });
    applicationQuitting.Raise();
}

}  // namespace Engine
