#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace kova {

class Collider;
class Component;
class SceneObject;
class UIRect;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// Which pose an object keeps when it changes its parent.
enum class KeepPose { World, Local };

/// A component as its object holds it. Its class is kept beside it, so that looking for one kind of component reads the
/// object's list alone and not each component in memory.
class HeldComponent {
public:
    HeldComponent(Component* component, const TypeInfo& type) : component_(component), type_(&type) {}

    Component* get() const { return component_.get(); }
    Component& operator*() const { return *component_; }
    Component* operator->() const { return component_.get(); }
    const TypeInfo& typeInfo() const { return *type_; }

private:
    std::unique_ptr<Component> component_;
    const TypeInfo* type_;
};

namespace detail {

/// Asks components whether they are some class or interface, and remembers the answer for each component class.
struct ComponentFilter {
    explicit ComponentFilter(void* (*cast)(Component*));
    /// A class that was asked before is answered at hand, since searches ask this of every component that they pass.
    /// Defined beside `Component`.
    AnyRef Match(const HeldComponent& component) const;

    /// A place of its own in each class's `castOffsets`.
    static std::size_t NewIndex();

    void* (*cast)(Component*);
    std::size_t index;

    static constexpr std::int32_t kUnknown = std::numeric_limits<std::int32_t>::max();
    static constexpr std::int32_t kNoMatch = kUnknown - 1;

private:
    /// The first time that this class is asked.
    AnyRef Learn(const HeldComponent& component) const;
};

template <class T>
const ComponentFilter& FilterFor() {
    static const ComponentFilter filter([](Component* component) -> void* { return dynamic_cast<T*>(component); });
    return filter;
}

/// Tells in one look which of a few classes a component is, and remembers that for each component class: bit `i` of
/// `Of` stands for the `i`-th of `Kinds`. Keep one for good, as a filter is kept.
template <class... Kinds>
class KindFilter {
public:
    static_assert(sizeof...(Kinds) < 31);

    KindFilter() : index_(ComponentFilter::NewIndex()) {}

    std::uint32_t Of(const HeldComponent& component) const {
        const std::vector<std::int32_t>& slots = component.typeInfo().castOffsets;
        if (index_ < slots.size() && slots[index_] != ComponentFilter::kUnknown) return std::uint32_t(slots[index_]);
        return Learn(component);
    }

private:
    std::uint32_t Learn(const HeldComponent& component) const {
        std::vector<std::int32_t>& slots = component.typeInfo().castOffsets;
        if (index_ >= slots.size()) slots.resize(index_ + 1, ComponentFilter::kUnknown);
        std::uint32_t kinds = 0;
        std::uint32_t bit = 1;
        ((kinds |= FilterFor<Kinds>().Match(component) ? bit : 0, bit <<= 1), ...);
        slots[index_] = std::int32_t(kinds);
        return kinds;
    }

    std::size_t index_;
};

enum class Scope { Self, Parents, Children, Scene };

AnyRef FindFirst(const SceneObject* from, Scope scope, Inactive inactive, const ComponentFilter& filter);
/// The first that `accepts` takes.
AnyRef FindFirst(const SceneObject* from, Scope scope, Inactive inactive, const ComponentFilter& filter,
                 const std::function<bool(const AnyRef&)>& accepts);
std::vector<AnyRef> FindEvery(const SceneObject* from, Scope scope, Inactive inactive, const ComponentFilter& filter);
void ForEvery(const SceneObject* from, Scope scope, Inactive inactive, const ComponentFilter& filter,
              const std::function<void(const AnyRef&)>& each);

template <class T>
Ref<T> Narrow(const AnyRef& found) {
    Ref<T> ref;
    static_cast<AnyRef&>(ref) = found;
    return ref;
}

template <class T>
Ref<T> First(const SceneObject* from, Scope scope, Inactive inactive) {
    return Narrow<T>(FindFirst(from, scope, inactive, FilterFor<T>()));
}

template <class T, class Accepts>
Ref<T> FirstAccepted(const SceneObject* from, Scope scope, Inactive inactive, Accepts& accepts) {
    return Narrow<T>(FindFirst(from, scope, inactive, FilterFor<T>(),
                               [&accepts](const AnyRef& found) { return bool(accepts(*Narrow<T>(found))); }));
}

template <class T>
std::vector<Ref<T>> Every(const SceneObject* from, Scope scope, Inactive inactive) {
    std::vector<Ref<T>> refs;
    for (const AnyRef& found : FindEvery(from, scope, inactive, FilterFor<T>())) refs.push_back(Narrow<T>(found));
    return refs;
}

}  // namespace detail

/// A thing in the scene: a name, a pose, children, and the components that give it behaviour.
class SceneObject final : public Object {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    /// What the passes of a frame read of an object lies within its first bytes, for those that fetch it ahead.
    static constexpr std::size_t kFrameBytes = 256;
    /// What a lone move reads and writes of an object (its children, parent, switches and pose) lies within these.
    static constexpr std::size_t kLoneMoveBytes = 144;

    /// An empty, active object at its parent's origin.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string path() const;  ///< "Squad/Tavro/Model", for messages.
    const std::string& tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    // Life

    bool isActive() const { return isActive_; }                ///< Its own switch.
    bool isActiveInScene() const { return isActiveInScene_; }  ///< Its own switch and those of all its ancestors.
    void SetActive(bool active);

    /// Templates are inert: no engine call reaches them.
    bool isTemplate() const { return isTemplate_; }

    /// Destroys it and its children at the end of the frame; until then everything works as before.
    void Destroy();
    void DestroyAfter(float seconds);  ///< Scaled time.
    bool isDoomed() const;             ///< It will be gone by the next frame.

    /// Lets it and its children survive scene loads. One that has a parent is taken out of it when the scene ends.
    void KeepAcrossScenes() { isKept_ = true; }

    // Hierarchy

    Ref<SceneObject> parent() const;
    Ref<SceneObject> root() const;
    void SetParent(Ref<SceneObject> parent, KeepPose keep = KeepPose::World);
    /// Loop over a copy if the loop may add, move or recycle children.
    const std::vector<Ref<SceneObject>>& children() const { return children_; }
    int siblingIndex() const;
    void SetSiblingIndex(int index);                               ///< Clamped, so a large one means last.
    bool IsUnder(const SceneObject& ancestor) const;               ///< An object is under itself.
    Ref<SceneObject> FindChild(std::string_view childPath) const;  ///< "Arm/Hand", active or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;  ///< At any depth, active or not.

    // Pose

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const;
    Vec3 worldScale() const;  ///< Exact unless a turned object sits under an unevenly scaled one.
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    void SetPose(Vec3 position, Quat rotation);

    void Move(Vec3 worldOffset) { SetPosition(position() + worldOffset); }
    /// What `MoveAlone` did.
    enum class LoneMove { Refused, Unchanged, Moved };
    /// `Move` for an object at the top whose one pose watcher is `watcher`, which follows the move itself: the world
    /// pose is written once and stays fresh, and only the children hear of it. Refused, with nothing done, where the
    /// pose is stale, the object lies under another, or others watch it.
    LoneMove MoveAlone(Vec3 worldOffset, const Component& watcher);
    void Turn(Vec3 localDegrees);                           ///< About its own axes.
    void TurnAround(Vec3 point, Vec3 axis, float degrees);  ///< In world space; moves it too.
    void LookAt(Vec3 point, Vec3 worldUp = kUp);            ///< Does nothing when it stands on the point.

    const Mat4& worldMatrix() const {
        if (isPoseStale_) UpdatePose();
        return worldMatrix_;
    }
    /// Changes whenever the world pose does, so that a cache can tell whether it is still good.
    std::uint32_t poseVersion() const {
        if (isPoseStale_) UpdatePose();
        return poseVersion_;
    }
    Vec3 PointToWorld(Vec3 localPoint) const;
    Vec3 PointToLocal(Vec3 worldPoint) const;
    Vec3 DirectionToWorld(Vec3 localDirection) const;  ///< Directions ignore scale.
    Vec3 DirectionToLocal(Vec3 worldDirection) const;

    // Components. Lookups match subclasses and interfaces, look at this object first, and go in hierarchy order.

    /// On an active object, `OnCreate` and `OnActivated` run inside this call, after `setUp`.
    template <class T>
    Ref<T> Add(const std::function<void(T&)>& setUp = {}) {
        T& component = static_cast<T&>(Attach(TypeOf<T>()));
        if (setUp) setUp(component);
        Wake(component);
        return component;
    }
    Ref<Component> Add(const TypeInfo& type);

    template <class T>
    Ref<T> Get() const {
        if constexpr (std::is_same_v<T, UIRect>) return detail::Narrow<T>(uiRect_);
        return detail::First<T>(this, detail::Scope::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }
    template <class T>
    Ref<T> GetInParents(Inactive inactive = Inactive::Skip) const {
        if constexpr (std::is_same_v<T, UIRect>) return detail::Narrow<T>(RectInParents(inactive));
        return detail::First<T>(this, detail::Scope::Parents, inactive);
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return detail::First<T>(this, detail::Scope::Children, inactive);
    }
    /// The first of its own components that `accepts` takes, without making a list of them.
    template <class T, class Accepts>
    Ref<T> GetIf(Accepts&& accepts) const {
        return detail::FirstAccepted<T>(this, detail::Scope::Self, Inactive::Include, accepts);
    }
    template <class T, class Accepts>
    Ref<T> GetInParentsIf(Inactive inactive, Accepts&& accepts) const {
        return detail::FirstAccepted<T>(this, detail::Scope::Parents, inactive, accepts);
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return detail::Every<T>(this, detail::Scope::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInParents(Inactive inactive = Inactive::Skip) const {
        return detail::Every<T>(this, detail::Scope::Parents, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return detail::Every<T>(this, detail::Scope::Children, inactive);
    }
    /// Like `GetAllInChildren`, without making a list; `each` must neither add nor remove objects or components.
    template <class T, class Each>
    void ForEachInChildren(Inactive inactive, Each&& each) const {
        detail::ForEvery(this, detail::Scope::Children, inactive, detail::FilterFor<T>(),
                         [&each](const AnyRef& found) { each(*detail::Narrow<T>(found)); });
    }
    const std::vector<HeldComponent>& components() const { return components_; }

    /// How the engine's systems call in: `Notify("OnZoneEnter", &Component::OnZoneEnter, other)` reaches every
    /// component, enabled or not, for as long as the object stays active. Errors are logged.
    template <class... Parameters, class... Args>
    void Notify(const char* callName, void (Component::*call)(Parameters...), Args&&... args);

    void NotifyZoneStay(Collider& other);
    bool mayHearZoneStay() const;      ///< False once it is known that none of its components listens.
    bool mayHearMoverHits() const;     ///< The same for `OnMoverHit`.
    bool mayHearContactStays() const;  ///< And for `OnContactStay`.

    ~SceneObject() override;

private:
    friend class Component;
    friend class Pool;
    friend class World;

    SceneObject() = default;

    Component& Attach(const TypeInfo& type);
    void Wake(Component& component);
    void Remove(Component& component);
    AnyRef RectInParents(Inactive inactive) const;
    void MoveUnder(SceneObject& parent);
    void TellCreated(void (Component::*call)());
    void ChildrenChanged();
    void AncestryChanged();
    void PoseChanged();
    void UpdatePose() const;
    bool MayHear(std::uint8_t idleBit) const;

    // What a move reads and writes comes first and close together: its switches, children and parent, then its local
    // and world pose. The names and the rest of the lists are for rarer work.
    std::vector<Ref<SceneObject>> children_;
    SceneObject* parent_ = nullptr;  ///< The world's own hidden root for an object at the top.
    int layer_ = 0;
    bool isActive_ = true;
    bool isActiveInScene_ = false;
    bool isTemplate_ = false;
    bool isDoomed_ = false;
    bool isDying_ = false;
    bool isKept_ = false;
    bool isRecycled_ = false;
    mutable bool isPoseStale_ = true;
    std::uint16_t poseWatchers_ = 0;  ///< Its components that watch its pose.
    /// None of its components hears `OnMoverHit`, as learnt since the last was added: a mover asks at every hit.
    mutable bool isDeafToMoverHits_ = false;
    mutable bool isDeafToContactStays_ = false;  ///< The same for `OnContactStay`, asked of every resting body.
    mutable std::uint32_t poseVersion_ = 0;
    Vec3 localPosition_;
    mutable Mat4 worldMatrix_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Quat worldRotation_;

    std::vector<HeldComponent> components_;
    /// Its first `UIRect`. Layout asks every object on a canvas for its rectangle, several times over, and a search
    /// of the components would touch each of them in memory.
    AnyRef uiRect_;
    ObjectId pool_;  ///< The template whose pool takes it back.
    std::string name_;
    std::string tag_ = "Untagged";
};

}  // namespace kova
