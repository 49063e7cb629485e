/*
 * Holds the tree of live objects and the shelf of templates, and decides when components are
 * created, woken, ticked and torn down. Changes come in two stages: first the flags or the tree
 * are updated, then `Refresh` compares each affected component with its new state and calls its
 * handlers. Ticking works on per-phase lists that change only between passes, and destruction is
 * queued and done in batches, so handlers may switch, create or doom things while others are being
 * walked. `Clone` and `Build` only make objects; waking them is a separate step.
 */
#include "engine/scene/World.h"

#include "engine/scene/Scheduler.h"

namespace kova {
namespace {

AppState<World> world;

/// While a tree is being cloned: the copy of each of its objects and components, by the original's slot.
AppState<std::vector<Object*>> copies;

// Grows to twice the slot asked for, so slot 5 in an empty table makes 10 null entries. Growing
// moves the table, so a reference from an earlier call must not be kept across the next.
Object*& CopyOf(const Object& original) {
    const std::size_t slot = original.objectId().slot;
    if (slot >= copies->size()) copies->resize(2 * slot);
    return (*copies)[slot];
}

// Used for references in copied fields: one inside the cloned tree leads to the copy, one outside
// stays as it is.
Object* CopyOrOriginal(Object* original) {
    Object* copy = CopyOf(*original);
    return copy ? copy : original;
}

// Needs the whole tree cloned first, because a field may refer to an object that comes later in
// it.
void CopyFields(const SceneObject& original) {
    for (const auto& component : original.components()) {
        CopyValue(component->typeInfo(), dynamic_cast<void*>(CopyOf(*component)), dynamic_cast<void*>(component.get()),
                  CopyOrOriginal);
    }
    for (const Ref<SceneObject>& child : original.children()) {
        if (CopyOf(*child)) CopyFields(*child);
    }
}

// An entry left behind would make a later clone's outside references lead to this copy. Clearing
// by tree costs only the tree's size, not the table's.
void ForgetCopies(const SceneObject& original) {
    CopyOf(original) = nullptr;
    for (const auto& component : original.components()) CopyOf(*component) = nullptr;
    for (const Ref<SceneObject>& child : original.children()) ForgetCopies(*child);
}

void FindKept(const SceneObject& object, std::vector<Ref<SceneObject>>& kept, auto isKept) {
    for (const Ref<SceneObject>& child : object.children()) {
        if (isKept(*child)) {
            kept.push_back(child);
        } else {
            FindKept(*child, kept, isKept);
        }
    }
}

}  // namespace

World& World::Get() { return *world; }

World::World() : root_(new SceneObject), shelf_(new SceneObject) {
    root_->isActiveInScene_ = true;
    shelf_->isTemplate_ = true;
}

World::~World() {
    for (SceneObject* top : {root_.get(), shelf_.get()}) {
        for (const Ref<SceneObject>& child : top->children_) Delete(*child);
    }
}

SceneObject& World::NewObject(SceneObject& parent) {
    auto* object = new SceneObject;
    object->parent_ = &parent;
    object->isTemplate_ = parent.isTemplate_;
    parent.children_.emplace_back(object);
    return *object;
}

SceneObject& World::Clone(const SceneObject& original, const Placement& placement) {
    // The copy joins its parent last, since that may lie inside the original.
    SceneObject& copy = CloneTree(original, nullptr);
    CopyFields(original);
    ForgetCopies(original);

    SceneObject& parent = placement.parent ? *placement.parent : *root_;
    copy.parent_ = &parent;
    parent.children_.emplace_back(copy);
    // With no parent given, the copy lands under the root, so it takes the original's scene pose
    // instead of its local one. A given position or rotation then overrides that.
    if (!placement.parent && original.parent())
        copy.SetLocalPose(original.position(), original.rotation(), original.localScale_);
    if (placement.position) copy.SetLocalPosition(*placement.position);
    if (placement.rotation) copy.SetLocalRotation(*placement.rotation);
    if (parent.isTemplate_) MarkAsTemplate(copy);
    parent.ChildrenChanged();
    return copy;
}

SceneObject& World::CloneTree(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = parent ? NewObject(*parent) : *new SceneObject;
    CopyOf(original) = &copy;
    copy.name_ = original.name_;
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.isActive_ = original.isActive_;
    copy.localPosition_ = original.localPosition_;
    copy.localRotation_ = original.localRotation_;
    copy.localScale_ = original.localScale_;

    copy.components_.reserve(original.components_.size());
    // The attach order is kept, which `CounterpartOf` relies on to match components by index.
    for (const auto& component : original.components_) {
        Component& twin = copy.Attach(*component->type_);
        twin.enabled_ = component->enabled_;
        CopyOf(*component) = &twin;
    }
    copy.children_.reserve(original.children_.size());
    for (const Ref<SceneObject>& child : original.children_) CloneTree(*child, &copy);
    return copy;
}

void World::Build(const Value& objects, SceneObject& parent, const std::function<void(SceneObject&)>& onMade) {
    std::vector<SceneObject*> made;
    for (const Value& entry : objects.items()) {
        const Value* parentIndex = entry.Find("parent");
        // A parent must come earlier in the list: entry 2 can name 0 or 1, and `at` throws for
        // anything else.
        SceneObject& object = *made.emplace_back(&NewObject(parentIndex ? *made.at(parentIndex->AsInt()) : parent));
        for (const auto& [key, value] : entry.members()) ReadProperty(object, key, value);
    }
    if (onMade && !made.empty()) onMade(*made.front());

    // A reference is [object] or [object, component], by number.
    const ReadOptions options{.findObject = [&](const Value& reference) -> Object* {
        SceneObject* object = made.at(reference.items().at(0).AsInt());
        if (reference.items().size() == 1) return object;
        return object->components_.at(reference.items()[1].AsInt()).get();
    }};
    // Fields are read only when every object and component exists, so that references may point
    // forwards.
    for (std::size_t i = 0; i < made.size(); ++i) {
        const std::vector<Value::Member>& written = objects.items()[i]["components"].members();
        for (std::size_t j = 0; j < written.size(); ++j) {
            // The j-th entry belongs to the j-th component, because `ReadProperty` attached them
            // in the order written.
            Component& component = *made[i]->components_.at(j);
            const Typed record{component.type_, dynamic_cast<void*>(&component)};
            Guarded(&component, "loading", [&] { ReadValue(written[j].value, record, options); });
        }
    }
}

void World::ReadProperty(SceneObject& object, std::string_view key, const Value& value) {
    if (key == "name") object.name_ = value.AsString();
    if (key == "tag") object.tag_ = value.AsString();
    if (key == "layer") object.SetLayer(value.AsInt());
    if (key == "active") object.isActive_ = value.AsBool();
    if (key == "position") object.localPosition_ = FromValue<Vec3>(value);
    if (key == "rotation") object.localRotation_ = FromValue<Quat>(value);
    if (key == "scale") object.localScale_ = FromValue<Vec3>(value);
    if (key != "components") return;

    for (const auto& [className, fields] : value.members()) {
        const TypeInfo* type = TypeInfo::Find(className);
        if (!type) value.Fail(fmt::format("There is no class '{}'.", className));
        object.Attach(*type);
    }
}

void World::Shelve(SceneObject& object) {
    MarkAsTemplate(object);
    object.MoveUnder(*shelf_);
    object.PoseChanged();
    Refresh(object);
    // Set after the refresh and without another one, so that nothing wakes here, while clones,
    // which copy this flag, start active.
    object.isActive_ = true;
}

void World::MarkAsTemplate(SceneObject& object) {
    object.isTemplate_ = true;
    for (const Ref<SceneObject>& child : object.children_) MarkAsTemplate(*child);
}

void World::Refresh(SceneObject& object) {
    if (isBuilding_) return;
    // `changed_` serves as a stack: a handler that causes another refresh adds its entries on top,
    // and that inner call cuts them off again before the outer one goes on.
    const std::size_t first = changed_.size();
    Propagate(object, object.parent_->isActiveInScene_);
    RefreshChanged(first);
}

void World::Propagate(SceneObject& object, bool isParentActive) {
    const bool isActive = isParentActive && object.isActive_ && !object.isDying_;
    if (std::exchange(object.isActiveInScene_, isActive) == isActive) return;
    for (const auto& component : object.components_) changed_.push_back(component.get());
    for (const Ref<SceneObject>& child : object.children_) Propagate(*child, isActive);
}

void World::RefreshChanged(std::size_t first) {
    for (std::size_t i = first, end = changed_.size(); i < end; ++i) Refresh(*changed_[i]);
    changed_.resize(first);
}

// Looks at how things stand now, not at what changed: an earlier handler may have switched them back.
void World::Refresh(Component& component) {
    const SceneObject& object = *component.object_;
    if (!object.isActiveInScene_) {
        // Switching off the object ends its components' routines; disabling only the component
        // does not.
        component.StopAllRoutines();
    } else if (!component.isCreated_ && !component.isDying_) {
        // Set before the call, so that a refresh from inside `OnCreate` does not run it twice.
        component.isCreated_ = true;
        Guarded(&component, "OnCreate", [&] { component.OnCreate(); });
    }

    // Worked out after `OnCreate`, which may have disabled the component or switched off its
    // object.
    const bool isLive = object.isActiveInScene_ && component.enabled_ && !component.isDying_;
    if (std::exchange(component.isLive_, isLive) == isLive) return;

    if (!isLive) {
        component.tickingPhases_ = 0;
        return Guarded(&component, "OnDeactivated", [&] { component.OnDeactivated(); });
    }
    // Registered before `OnActivated`, so that if the handler switches the component off, the
    // nested refresh can undo this.
    if (component.hasStarted_) {
        StartTicking(component);
    } else {
        awaitingFirstFrame_.emplace_back(component);
    }
    Guarded(&component, "OnActivated", [&] { component.OnActivated(); });
}

void World::BuildDormant(const std::function<void()>& build) {
    isBuilding_ = true;
    Guarded(nullptr, "building the scene", build);
    isBuilding_ = false;

    const std::size_t first = changed_.size();
    // All flags are set before the first handler runs. Kept objects already have the right flag,
    // so the walk stops at them and they are not woken again.
    for (const Ref<SceneObject>& object : root_->children_) Propagate(*object, true);
    RefreshChanged(first);
}

void World::RunFirstFrames() {
    // The size is read anew each time, so components woken by an `OnFirstFrame` get theirs in the
    // same run.
    for (std::size_t i = 0; i < awaitingFirstFrame_.size(); ++i) {
        if (Component* component = awaitingFirstFrame_[i].get()) RunFirstFrame(*component);
    }
    // Those under a doomed object go on waiting, since they may yet be carried out of it.
    std::erase_if(awaitingFirstFrame_, [](const Ref<Component>& component) {
        return !component || component->hasStarted_ || !component->isLive_;
    });
}

void World::RunFirstFrame(Component& component) {
    // A component that was switched off and on again while waiting stands in the list twice;
    // `hasStarted_` stops the second call.
    if (component.hasStarted_ || !component.isLive_ || component.isDoomed_ || component.object_->isDoomed()) return;
    component.hasStarted_ = true;
    StartTicking(component);
    Guarded(&component, "OnFirstFrame", [&] { component.OnFirstFrame(); });
}

void World::StartTicking(Component& component) {
    for (int phase = 0; phase < PhaseCount; ++phase) {
        if (component.type_->idlePhases & Bit(phase)) continue;
        component.tickingPhases_ |= Bit(phase);
        // `listedPhases_` tells whether it is in the list, `tickingPhases_` whether it is to be
        // called. One switched off and on between two passes is still listed and must not be added
        // twice.
        if (component.listedPhases_ & Bit(phase)) continue;
        component.listedPhases_ |= Bit(phase);
        tickLists_[phase].joining.push_back(&component);
    }
}

void World::MarkIdle(Component& component, Phase phase) {
    component.type_->idlePhases |= Bit(phase);
    component.tickingPhases_ &= ~Bit(phase);
}

// Must not run during `Visit`, which holds a raw pointer into `members`.
void World::Settle(Phase phase) {
    TickList& list = tickLists_[phase];
    if (!list.joining.empty()) {
        // Members stay sorted by serial: 2, 5, 9 joined by 7 and 3 becomes 2, 3, 5, 7, 9.
        std::ranges::sort(list.joining, {}, &Component::serial_);
        merged_.clear();
        std::ranges::merge(list.members, list.joining, std::back_inserter(merged_), {}, &Component::serial_,
                           &Component::serial_);
        list.members.assign(merged_.begin(), merged_.end());
        list.joining.clear();
    }
    if (!std::exchange(list.hasLeavers, false)) return;
    std::erase_if(list.members, [&](Component* component) {
        if (component->tickingPhases_ & Bit(phase)) return false;
        component->listedPhases_ &= ~Bit(phase);
        return true;
    });
}

template <void (Component::*Call)()>
void World::Visit(Phase phase, const char* callName) {
    Settle(phase);
    TickList& list = tickLists_[phase];
    const std::uint8_t bit = Bit(phase);
    const auto visit = [&](Component* component) {
        // Tested at the moment of the call, since an earlier component in the same pass may have
        // switched this one off.
        if (component->tickingPhases_ & bit) [[likely]] {
            Guarded(component, callName, [&] { (component->*Call)(); });
        } else {
            list.hasLeavers = true;
        }
    };
    // Large members lie all over the heap, so each is fetched a few calls ahead of its turn.
    constexpr std::size_t kAhead = 8;
    Component* const* const members = list.members.data();
    const std::size_t count = list.members.size();
    std::size_t i = 0;
    // With 10 members this loop visits 0 and 1 while fetching 8 and 9, and the next one visits the
    // other eight.
    for (; i + kAhead < count; ++i) {
        __builtin_prefetch(members[i + kAhead]);
        visit(members[i]);
    }
    for (; i < count; ++i) visit(members[i]);
}

void World::Run(Phase phase) {
    if (phase == PhysicsTick) Visit<&Component::PhysicsTick>(phase, "PhysicsTick");
    if (phase == Tick) Visit<&Component::Tick>(phase, "Tick");
    if (phase == LateTick) Visit<&Component::LateTick>(phase, "LateTick");
}

void World::Doom(SceneObject& object) {
    if (!object.isTemplate_ && !std::exchange(object.isDoomed_, true)) doomedObjects_.emplace_back(object);
}

void World::Doom(Component& component) {
    if (!std::exchange(component.isDoomed_, true)) doomedComponents_.emplace_back(component);
}

// `time` is a point on the `Time::now` clock, not a delay.
void World::DoomLater(SceneObject& object, double time) { timedDooms_.push_back({object, time}); }

void World::DestroyDoomed() {
    std::erase_if(timedDooms_, [&](const TimedDoom& doom) {
        const bool isDue = doom.time <= Time::now();
        if (doom.object && isDue) Doom(*doom.object);
        return isDue || !doom.object;
    });
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) DestroyBatch();
}

void World::DestroyBatch() {
    // The queues are emptied first, so what the handlers doom goes into the next batch.
    auto objects = std::exchange(doomedObjects_, {});
    auto components = std::exchange(doomedComponents_, {});
    std::erase(objects, nullptr);
    std::erase(components, nullptr);

    for (const Ref<SceneObject>& object : objects) {
        object->isDying_ = true;
        Refresh(*object);
    }
    for (const Ref<Component>& component : components) {
        component->isDying_ = true;
        Refresh(*component);
    }

    // Gathered only now, because the handlers above may have carried children to safety.
    std::vector<Component*> dying;
    for (const Ref<Component>& component : components) dying.push_back(component.get());
    for (const Ref<SceneObject>& object : objects) Collect(*object, dying);
    for (Component* component : dying) {
        // An earlier `OnTornDown` may have moved this one out of the doomed tree, and then it
        // lives on.
        if (!component->isDying_ && !component->object_->isDoomed()) continue;
        component->StopAllRoutines();
        component->CancelCalls();
        // One that was never created gets no `OnTornDown`, and one listed both by itself and
        // through its object gets a single one.
        if (!component->isCreated_ || std::exchange(component->isTornDown_, true)) continue;
        Guarded(component, "OnTornDown", [&] { component->OnTornDown(); });
    }

    // Routine locals are destroyed while the objects that they may refer to still exist.
    Scheduler::Get().Sweep();
    for (int phase = 0; phase < PhaseCount; ++phase) {
        // Forced, because the lists hold raw pointers, which must be gone before anything is
        // deleted.
        tickLists_[phase].hasLeavers = true;
        Settle(Phase(phase));
    }
    for (const Ref<Component>& component : components) {
        if (component) component->object_->Remove(*component);
    }
    DeleteAll(objects);
}

void World::Collect(SceneObject& object, std::vector<Component*>& components) {
    for (const auto& component : object.components_) components.push_back(component.get());
    for (const Ref<SceneObject>& child : object.children_) Collect(*child, components);
}

void World::DeleteAll(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<SceneObject>> parents;
    for (const Ref<SceneObject>& object : objects) {
        // Already deleted with an ancestor from the same batch.
        if (!object) continue;
        if (parents.empty() || parents.back() != object->parent_) parents.emplace_back(object->parent_);
        Delete(*object);
    }
    // Null entries are removed from all the parents before the first `ChildrenChanged`, so that
    // none are left when it is called.
    for (const Ref<SceneObject>& parent : parents) {
        if (parent) std::erase(parent->children_, nullptr);
    }
    for (const Ref<SceneObject>& parent : parents) {
        if (parent) parent->ChildrenChanged();
    }
}

void World::Delete(SceneObject& object) {
    for (const Ref<SceneObject>& child : object.children_) {
        if (child) Delete(*child);
    }
    while (!object.components_.empty()) object.components_.pop_back();
    delete &object;
}

void World::DestroyScene(bool keptObjectsToo) {
    const auto isKept = [&](const SceneObject& object) { return object.isKept_ && !keptObjectsToo; };
    std::vector<Ref<SceneObject>> kept;
    // Collected first and moved afterwards, because moving changes the lists being walked. Without
    // the move, a kept object under one that is not kept would be deleted with it.
    FindKept(*root_, kept, isKept);
    for (const Ref<SceneObject>& object : kept) object->SetParent(nullptr);

    // Tear-down handlers may leave new objects behind, such as an effect.
    do {
        for (const Ref<SceneObject>& object : root_->children_) {
            if (!isKept(*object)) Doom(*object);
        }
        DestroyDoomed();
    } while (!std::ranges::all_of(root_->children_, [&](const Ref<SceneObject>& object) { return isKept(*object); }));
}

}  // namespace kova
