#pragma once

#include "engine/core/AppState.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ReactionList.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace kova {

class Collider;
struct Contact;
struct MoverHit;

/// A piece of behaviour on a scene object. Constructors only set defaults: templates and the content compiler make
/// components too, so work begins in `OnCreate`.
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    // A component that fits in a cache line gets one of its own, so that a visit to it reads one line, not two. Those
    // lines lie side by side in the order they were made, so that a tick pass over many small components reads
    // memory straight on, which the processor fetches ahead by itself.
    static void* operator new(std::size_t size);
    static void operator delete(void* component, std::size_t size) noexcept;

    SceneObject& object() const { return *object_; }
    const TypeInfo& typeInfo() const { return *type_; }

    bool isEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isLive() const { return isLive_; }  ///< Between `OnActivated` and `OnDeactivated`.

    /// Removes just this component, at the end of the frame. To destroy its object, ask `object()`.
    void DestroyComponent();

    // Its object's most wanted members, for short.

    Vec3 position() const { return object_->position(); }
    Quat rotation() const { return object_->rotation(); }
    Vec3 forward() const { return object_->forward(); }

    template <class T>
    Ref<T> Get() const {
        return object_->Get<T>();
    }
    template <class T>
    Ref<T> GetInParents(Inactive inactive = Inactive::Skip) const {
        return object_->GetInParents<T>(inactive);
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return object_->GetInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return object_->GetAll<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return object_->GetAllInChildren<T>(inactive);
    }
    template <class T, class Each>
    void ForEachInChildren(Inactive inactive, Each&& each) const {
        object_->ForEachInChildren<T>(inactive, std::forward<Each>(each));
    }

    // Routines end for good when the object is deactivated; disabling the component doesn't stop them.

    /// Runs the first step inside this call. On an inactive object it does nothing.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines() { ++routineEpoch_; }

    // Delayed calls run in scaled time, and go on while the object is inactive.

    RoutineHandle CallLater(float delay, std::function<void()> call);
    RoutineHandle CallRepeatedly(float delay, float interval, std::function<void()> call);
    void CancelCalls() { ++callEpoch_; }

    // The engine's calls. Those about contacts and visibility reach disabled components too.

    virtual void OnCreate() {}      ///< Once, when its object is first active, enabled or not.
    virtual void OnActivated() {}   ///< Whenever it becomes both enabled and active.
    virtual void OnFirstFrame() {}  ///< Once, before its first tick or contact.
    virtual void OnDeactivated() {}
    virtual void OnTornDown() {}  ///< Before its destruction, if `OnCreate` ran.

    virtual void OnZoneEnter(Collider& /*other*/) {}
    virtual void OnZoneExit(Collider& /*other*/) {}
    virtual void OnContact(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& contact);
    virtual void OnContactEnd(const Contact& /*contact*/) {}
    virtual void OnMoverHit(const MoverHit& hit);

    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppQuit() {}

protected:
    // For the engine's own components, once created. These should take a note and no more.

    /// Asks for `OnPoseChanged` when the world pose changes for the first time since it was last read.
    void WatchPose() {
        if (watchesPose_) return;
        watchesPose_ = true;
        ++object_->poseWatchers_;
    }
    virtual void OnPoseChanged() {}
    virtual void OnAncestryChanged() {}  ///< Its object, or one above it, has a new parent.
    virtual void OnChildrenChanged() {}  ///< A child came, went or changed its place.
    virtual void OnLayerChanged() {}

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class World;

    // Override these for per-frame work, but don't call these empty ones: reaching one is how the engine learns that
    // a class needs no visit.
    virtual void PhysicsTick();
    virtual void Tick();
    virtual void LateTick();
    virtual void OnZoneStay(Collider& other);

    /// Runs a pending `OnFirstFrame`, and says whether the component can be called.
    bool PrepareForCall();

    static constexpr std::size_t kCacheLine = 64;

    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::uint8_t tickingPhases_ = 0;
    std::uint8_t listedPhases_ = 0;
    bool enabled_ = true;
    bool isLive_ = false;
    bool isDoomed_ = false;
    bool isTornDown_ = false;
    // Those set once or seldom share a byte, which keeps the component to 56 bytes: one with a few fields of its own
    // still fits in a cache line.
    bool isCreated_ : 1 = false;
    bool hasStarted_ : 1 = false;
    bool isDying_ : 1 = false;
    bool watchesPose_ : 1 = false;
    std::uint32_t routineEpoch_ = 0;
    std::uint32_t callEpoch_ = 0;
    std::uint64_t serial_ = 0;
};

inline AnyRef detail::ComponentFilter::Match(const HeldComponent& component) const {
    const std::vector<std::int32_t>& offsets = component.typeInfo().castOffsets;
    if (index < offsets.size()) {
        const std::int32_t offset = offsets[index];
        if (offset == kNoMatch) return {};
        if (offset != kUnknown) return AnyRef(reinterpret_cast<char*>(component.get()) + offset, component->objectId());
    }
    return Learn(component);
}

/// Logs the exception being handled, with the component's path and the name of the call.
void LogFailedCall(const Component* component, const char* callName);

/// Calls into game code. If that throws, the error is logged and the frame goes on.
template <class Function>
void Guarded(const Component* component, const char* callName, Function&& function) {
    try {
        function();
    } catch (...) {
        LogFailedCall(component, callName);
    }
}

template <class... Parameters, class... Args>
void SceneObject::Notify(const char* callName, void (Component::*call)(Parameters...), Args&&... args) {
    for (std::size_t i = 0, count = components_.size(); i < count && isActiveInScene_; ++i) {
        Component& component = *components_[i];
        if (component.PrepareForCall()) Guarded(&component, callName, [&] { (component.*call)(args...); });
    }
}

}  // namespace kova
