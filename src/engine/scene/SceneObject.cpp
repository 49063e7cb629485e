/*
 * Implements the scene tree: finding components on objects, keeping each object's place among its
 * siblings, and working out world poses from local ones. Searches run through one template that
 * walks components, children or ancestors and stops when its callback returns true; component
 * filters remember, per class, where the wanted type lies. Changing a local pose marks the object
 * and its subtree stale, and the world matrix is rebuilt when it is next read. Top objects hang
 * under a hidden world root, which `parent()` reports as null, so code here tells `parent_` and
 * `parent()` apart. Activation, waking and destruction are handed to `World`.
 */
#include "engine/scene/SceneObject.h"

#include <glm/matrix.hpp>

#include "engine/scene/World.h"
#include "engine/ui/UIRect.h"

namespace kova {
namespace {

using detail::ComponentFilter;
using detail::Scope;

// Each of these gives true as soon as `onFound` does, which ends the search.
template <class OnFound>
bool SearchSelf(const SceneObject& object, const ComponentFilter& filter, OnFound& onFound) {
    for (const auto& component : object.components()) {
        if (const AnyRef match = filter.Match(component); match && onFound(match)) return true;
    }
    return false;
}

// Depth first, an object before its children. The starting object is searched even when it is
// inactive. With `Inactive::Skip`, an inactive child cuts off its whole branch, including
// descendants whose own switch is on.
template <class OnFound>
bool SearchDown(const SceneObject& object, Inactive inactive, const ComponentFilter& filter, OnFound& onFound) {
    if (SearchSelf(object, filter, onFound)) return true;
    for (const Ref<SceneObject>& child : object.children()) {
        if ((child->isActive() || inactive == Inactive::Include) && SearchDown(*child, inactive, filter, onFound))
            return true;
    }
    return false;
}

// `from` may be null for `Scene` and `Children`, where the world's root stands in for it; the
// other scopes dereference it.
template <class OnFound>
void Search(const SceneObject* from, Scope scope, Inactive inactive, const ComponentFilter& filter, OnFound onFound) {
    if (scope == Scope::Scene || scope == Scope::Children) {
        SearchDown(from ? *from : World::Get().root(), inactive, filter, onFound);
        return;
    }
    if (SearchSelf(*from, filter, onFound) || scope == Scope::Self) return;
    // An inactive ancestor is passed over but the climb goes on, unlike the way down, where it
    // ends the branch. `parent()` keeps the hidden root out of the walk.
    for (Ref<SceneObject> above = from->parent(); above; above = above->parent()) {
        if ((above->isActive() || inactive == Inactive::Include) && SearchSelf(*above, filter, onFound)) return;
    }
}

// A zero divisor gives 0 instead of infinity or NaN, so an axis scaled flat stays finite when a
// point or scale is taken back to local space.
float Divided(float value, float by) { return by == 0 ? 0 : value / by; }
Vec3 Divided(Vec3 value, Vec3 by) { return {Divided(value.x, by.x), Divided(value.y, by.y), Divided(value.z, by.z)}; }

}  // namespace

ComponentFilter::ComponentFilter(void* (*cast)(Component*)) : cast(cast), index(NewIndex()) {}

// `KindFilter` draws from this same counter, so the two sorts of filter cannot share a slot in a
// class's `castOffsets`.
std::size_t ComponentFilter::NewIndex() {
    static std::size_t count = 0;
    return count++;
}

// The distance from a component to its `T` part is the same for every object of one exact class,
// so one cast serves them all. If the part begins 16 bytes in, 16 is stored, and later matches can
// add it to the address without a cast.
AnyRef ComponentFilter::Learn(const HeldComponent& component) const {
    std::vector<std::int32_t>& offsets = component.typeInfo().castOffsets;
    // New slots start as `kUnknown`, so growing the list for a high index does not answer for the
    // filters in between: going from size 2 to index 5 leaves slots 2 to 5 still to be asked.
    if (index >= offsets.size()) offsets.resize(index + 1, kUnknown);

    char* address = reinterpret_cast<char*>(component.get());
    std::int32_t& offset = offsets[index];
    if (offset == kUnknown) {
        const auto* match = static_cast<char*>(cast(component.get()));
        // A failed cast is stored as well, under a value distinct from `kUnknown`, so that it is
        // not tried again for this class.
        offset = match ? std::int32_t(match - address) : kNoMatch;
    }
    return offset == kNoMatch ? AnyRef() : AnyRef(address + offset, component->objectId());
}

AnyRef detail::FindFirst(const SceneObject* from, Scope scope, Inactive inactive, const ComponentFilter& filter) {
    AnyRef first;
    // The assignment doubles as the stop signal: matches that reach the callback are non-empty, so
    // the first one ends the search. With no match, `first` stays empty.
    Search(from, scope, inactive, filter, [&](const AnyRef& match) { return bool(first = match); });
    return first;
}

AnyRef detail::FindFirst(const SceneObject* from, Scope scope, Inactive inactive, const ComponentFilter& filter,
                         const std::function<bool(const AnyRef&)>& accepts) {
    AnyRef first;
    // `accepts` is asked before the assignment, so a refused match leaves `first` empty and the
    // search goes on.
    Search(from, scope, inactive, filter, [&](const AnyRef& match) { return accepts(match) && bool(first = match); });
    return first;
}

std::vector<AnyRef> detail::FindEvery(const SceneObject* from, Scope scope, Inactive inactive,
                                      const ComponentFilter& filter) {
    std::vector<AnyRef> all;
    Search(from, scope, inactive, filter, [&](const AnyRef& match) {
        all.push_back(match);
        return false;
    });
    return all;
}

void detail::ForEvery(const SceneObject* from, Scope scope, Inactive inactive, const ComponentFilter& filter,
                      const std::function<void(const AnyRef&)>& each) {
    Search(from, scope, inactive, filter, [&](const AnyRef& match) {
        each(match);
        return false;
    });
}

KOVA_TYPE(SceneObject) {
    KOVA_METHODS(SetActive, Destroy, DestroyAfter, SetLocalPosition, SetLocalScale, SetLocalEulerAngles);
}

// The layout is checked inside a member function because the fields are private and the class is
// complete here. The warning is silenced because a class with virtual functions is not standard
// layout.
SceneObject::~SceneObject() {
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    // This checks where `name_` starts, so it covers the fields declared before it and not the
    // name itself. Moving or adding fields above it can break the build here.
    static_assert(offsetof(SceneObject, name_) <= kFrameBytes, "What a frame reads should come first.");
    static_assert(offsetof(SceneObject, worldMatrix_) + sizeof(Mat4) <= kLoneMoveBytes, "A lone move reads its start.");
#pragma clang diagnostic pop
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    World& world = World::Get();
    SceneObject& object = world.NewObject(parent ? *parent : world.root());
    object.name_ = std::move(name);
    world.Refresh(object);
    object.parent_->ChildrenChanged();
    return object;
}

std::string SceneObject::path() const { return parent() ? parent_->path() + "/" + name_ : name_; }

void SceneObject::SetLayer(int layer) {
    // Keeps the low bits, so with a power of two as the count a large layer wraps instead of being
    // clamped: were the count 32, layer 33 would become 1.
    layer &= Layers::kCount - 1;
    if (std::exchange(layer_, layer) != layer) TellCreated(&Component::OnLayerChanged);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActive_, active) != active) World::Get().Refresh(*this);
}

void SceneObject::Destroy() { World::Get().Doom(*this); }
void SceneObject::DestroyAfter(float seconds) { World::Get().DoomLater(*this, Time::now() + seconds); }
// Looks up through the ancestors, so dooming one object answers for its whole subtree without
// marking each child.
bool SceneObject::isDoomed() const { return isDoomed_ || (parent_ && parent_->isDoomed()); }

// A top object's `parent_` is the hidden root, which has no parent itself; that is how it is
// recognised and reported as null.
Ref<SceneObject> SceneObject::parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
Ref<SceneObject> SceneObject::root() const { return parent() ? parent_->root() : const_cast<SceneObject*>(this); }

void SceneObject::SetParent(Ref<SceneObject> parent, KeepPose keep) {
    World& world = World::Get();
    SceneObject& newParent = parent ? *parent : isTemplate_ ? world.templateShelf() : world.root();
    if (&newParent == parent_) return;
    // Both checks come before the first write, so a throw leaves the object as it was. `IsUnder`
    // counts the object itself, so making it its own parent is refused too.
    if (newParent.IsUnder(*this)) throw std::logic_error(path() + " cannot be put under itself.");
    if (newParent.isTemplate_ != isTemplate_)
        throw std::logic_error(path() + " cannot move into or out of a template.");

    // Must run before `MoveUnder`, while the world pose still comes from the old parent. The
    // fields are written directly because the setters would mark the pose stale, and `position()`
    // would then be rebuilt from half-changed values. A world scale of 2 under a parent of scale 4
    // becomes a local 0.5.
    if (keep == KeepPose::World) {
        localScale_ = Divided(worldScale(), newParent.worldScale());
        localRotation_ = glm::normalize(Inverse(newParent.rotation()) * rotation());
        localPosition_ = newParent.PointToLocal(position());
    }
    SceneObject& oldParent = *parent_;
    // The notices below come after the move, so listeners find the new hierarchy in place.
    MoveUnder(newParent);
    PoseChanged();
    AncestryChanged();
    oldParent.ChildrenChanged();
    newParent.ChildrenChanged();
    world.Refresh(*this);
}

void SceneObject::MoveUnder(SceneObject& parent) {
    // `siblingIndex()` searches the list of `parent_`, so the entry has to go before `parent_` is
    // changed.
    parent_->children_.erase(parent_->children_.begin() + siblingIndex());
    parent.children_.emplace_back(this);
    parent_ = &parent;
}

int SceneObject::siblingIndex() const {
    // From the back, where the objects that come and go are.
    const auto& siblings = parent_->children_;
    // In a list A, B, C the reverse search for B stops one step in, `rend()` is 2 away from there,
    // and the index is 1. An object missing from the list would give -1.
    return int(siblings.rend() - std::find(siblings.rbegin(), siblings.rend(), *this)) - 1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    siblings.erase(siblings.begin() + siblingIndex());
    // The object is already out of the list, so the clamp allows one place past the remaining
    // ones: of three siblings, index 9 becomes 2, the last place.
    siblings.emplace(siblings.begin() + Clamp(index, 0, int(siblings.size())), this);
    parent_->ChildrenChanged();
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

Ref<SceneObject> SceneObject::FindChild(std::string_view childPath) const {
    const std::size_t slash = childPath.find('/');
    for (const Ref<SceneObject>& child : children_) {
        // Without a slash, `substr` takes the whole path. For "Arm/Hand", if the first "Arm" has
        // no "Hand", the loop goes on to the next child called "Arm".
        if (child->name_ != childPath.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (const Ref<SceneObject> found = child->FindChild(childPath.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (const Ref<SceneObject>& child : children_) {
        if (child->name_ == name) return child;
        // A match deep under an earlier child wins over a later direct child.
        if (const Ref<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) PoseChanged();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = glm::normalize(rotation);
    PoseChanged();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) PoseChanged();
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    // The first setter that changes something marks the pose stale and tells the watchers; the
    // later ones stop at that mark, unless the pose was read in between.
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

Quat SceneObject::rotation() const {
    if (isPoseStale_) UpdatePose();
    return worldRotation_;
}

Vec3 SceneObject::worldScale() const {
    if (!parent_ || !parent_->parent_) return localScale_;
    // Renderers and colliders ask this of a crowd every frame: the pose is brought up to date once, and its turn read
    // once for the three axes that `right()`, `up()` and `forward()` would each give.
    const Mat4& matrix = worldMatrix();
    // Can be read directly because `worldMatrix()` above has just refreshed it.
    const Quat turn = worldRotation_;
    // Projecting each column on its turned axis keeps the sign that a length would lose: a scale
    // of -2 gives -2, not 2.
    return {Dot(Vec3(matrix[0]), turn * kRight), Dot(Vec3(matrix[1]), turn * kUp),
            Dot(Vec3(matrix[2]), turn * kForward)};
}

Vec3 SceneObject::forward() const { return rotation() * kForward; }
Vec3 SceneObject::right() const { return rotation() * kRight; }
Vec3 SceneObject::up() const { return rotation() * kUp; }

// For a top object the hidden root hands the point back unchanged, so world and local position
// agree.
void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent_->PointToLocal(position)); }
void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent() ? Inverse(parent_->rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::Turn(Vec3 localDegrees) { SetLocalRotation(localRotation_ * Euler(localDegrees)); }

void SceneObject::TurnAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Both arguments are worked out from the old pose before `SetPose` changes anything. Half a
    // turn about the up axis through the origin takes (1, 0, 0) to (-1, 0, 0).
    SetPose(point + turn * (position() - point), turn * rotation());
}

void SceneObject::LookAt(Vec3 point, Vec3 worldUp) {
    if (!Approximately(point, position())) SetRotation(LookRotation(point - position(), worldUp));
}

Vec3 SceneObject::PointToWorld(Vec3 localPoint) const { return Vec3(worldMatrix() * Vec4(localPoint, 1)); }

Vec3 SceneObject::PointToLocal(Vec3 worldPoint) const {
    if (!parent_) return worldPoint;
    // Level by level rather than by the inverse matrix, which a scale of zero would fill with NaN.
    return Divided(Inverse(localRotation_) * (parent_->PointToLocal(worldPoint) - localPosition_), localScale_);
}

Vec3 SceneObject::DirectionToWorld(Vec3 localDirection) const { return rotation() * localDirection; }
Vec3 SceneObject::DirectionToLocal(Vec3 worldDirection) const { return Inverse(rotation()) * worldDirection; }

// Everything under a stale object is stale too, so marking can stop at the first one.
void SceneObject::PoseChanged() {
    // The rule holds because `UpdatePose` refreshes the parent before the child. Clearing the flag
    // on a child alone would make this return too early and leave it outdated.
    if (std::exchange(isPoseStale_, true)) return;
    for (const Ref<SceneObject>& child : children_) child->PoseChanged();
    if (poseWatchers_ == 0) return;
    // Walks by iterator, unlike `TellCreated`, so `OnPoseChanged` must not add or remove
    // components on this object.
    for (const auto& component : components_) {
        if (component->watchesPose_) component->OnPoseChanged();
    }
}

SceneObject::LoneMove SceneObject::MoveAlone(Vec3 worldOffset, const Component& watcher) {
    if (isPoseStale_ || parent() || poseWatchers_ != 1 || !watcher.watchesPose_ || watcher.object_ != this)
        return LoneMove::Refused;
    // At the top the local position is the world's, the last column of the matrix, and the rest of the matrix stays
    // as the last update left it: the same pose, to the bit, as marking it stale and updating it would give.
    const Vec3 position = Vec3(worldMatrix_[3]) + worldOffset;
    if (std::exchange(localPosition_, position) == position) return LoneMove::Unchanged;
    worldMatrix_[3] = Vec4(position, 1);
    // `UpdatePose` does not run for this move, so the version is raised by hand; otherwise caches
    // that compare it would keep the old pose.
    ++poseVersion_;
    for (const Ref<SceneObject>& child : children_) child->PoseChanged();
    return LoneMove::Moved;
}

void SceneObject::UpdatePose() const {
    worldMatrix_ = PoseMatrix(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    if (parent_ && parent_->parent_) {
        // This call refreshes the parent as well, which is why its `worldRotation_` can be read
        // directly on the next line. The order matters.
        worldMatrix_ = parent_->worldMatrix() * worldMatrix_;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    }
    isPoseStale_ = false;
    // Counts rebuilds, not changes: three setters followed by one read raise it by one.
    ++poseVersion_;
}

void SceneObject::TellCreated(void (Component::*call)()) {
    // Indexed, with the size read anew each time, so a call may add components even if the list is
    // reallocated.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->isCreated_) (*components_[i].*call)();
    }
}

void SceneObject::ChildrenChanged() { TellCreated(&Component::OnChildrenChanged); }

void SceneObject::AncestryChanged() {
    TellCreated(&Component::OnAncestryChanged);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->AncestryChanged();
}

void SceneObject::NotifyZoneStay(Collider& other) { Notify("OnZoneStay", &Component::OnZoneStay, other); }

bool SceneObject::MayHear(std::uint8_t idleBit) const {
    // A set bit in `idlePhases` means that the class does not listen, so one component with the
    // bit clear is enough. An object without components hears nothing.
    return std::ranges::any_of(components_,
                               [&](const auto& component) { return !(component->type_->idlePhases & idleBit); });
}

bool SceneObject::mayHearZoneStay() const { return MayHear(World::kZoneStayBit); }
bool SceneObject::mayHearMoverHits() const {
    // Classes only ever learn that they do not hear, so the answer holds until a component comes.
    if (isDeafToMoverHits_) return false;
    // Just the deaf answer is kept. While a class may still hear, each call asks again, since it
    // can turn out idle later.
    isDeafToMoverHits_ = !MayHear(World::kMoverHitBit);
    return !isDeafToMoverHits_;
}
bool SceneObject::mayHearContactStays() const {
    if (isDeafToContactStays_) return false;
    isDeafToContactStays_ = !MayHear(World::kContactStayBit);
    return !isDeafToContactStays_;
}

Ref<Component> SceneObject::Add(const TypeInfo& type) {
    Component& component = Attach(type);
    Wake(component);
    return component;
}

Component& SceneObject::Attach(const TypeInfo& type) {
    if (!type.create || !type.asObject || &type == &TypeOf<SceneObject>())
        throw DataError(type.name + " is no component that can be made.");
    // Owned from the start, so that the object is freed if the check below throws.
    std::unique_ptr<Object> made(type.asObject(type.create()));
    // The cast is the fallback for a class whose type information does not name `Component` as a
    // base.
    if (!type.IsA(TypeOf<Component>()) && !dynamic_cast<Component*>(made.get()))
        throw DataError(type.name + " is no component.");

    const HeldComponent& held = components_.emplace_back(static_cast<Component*>(made.release()), type);
    // A new component may listen, so both remembered answers are dropped. `Remove` needs no such
    // reset, as losing a component cannot make a deaf object hear.
    isDeafToMoverHits_ = false;
    isDeafToContactStays_ = false;
    Component& component = *held;
    component.object_ = this;
    component.type_ = &type;
    component.serial_ = World::Get().NextSerial();
    if (!uiRect_) uiRect_ = detail::FilterFor<UIRect>().Match(held);
    return component;
}

void SceneObject::Remove(Component& component) {
    // Has to come before the erase, which destroys the component.
    if (component.watchesPose_) --poseWatchers_;
    std::erase_if(components_, [&](const auto& owned) { return &component == owned.get(); });
    // Relies on the reference testing false once its component is gone. If the removed one was the
    // remembered rectangle, the next in list order takes its place.
    if (uiRect_) return;
    for (const auto& each : components_) {
        if ((uiRect_ = detail::FilterFor<UIRect>().Match(each))) return;
    }
}

AnyRef SceneObject::RectInParents(Inactive inactive) const {
    if (uiRect_) return uiRect_;
    // Follows the same rules as a `Parents` search: its own rectangle counts even when inactive,
    // inactive ancestors are passed over, and the hidden root is left out.
    for (const SceneObject* above = parent_; above && above->parent_; above = above->parent_) {
        if (above->uiRect_ && (above->isActive_ || inactive == Inactive::Include)) return above->uiRect_;
    }
    return {};
}

void SceneObject::Wake(Component& component) { World::Get().Refresh(component); }

}  // namespace kova
