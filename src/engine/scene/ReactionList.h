#pragma once

#include "engine/core/Event.h"
#include "engine/core/Reflection.h"

namespace kova {

/// One call that content has wired: a method of the target, or a write to one of its fields.
struct Reaction {
    Ref<Object> target;
    const MethodInfo* method = nullptr;
    const FieldInfo* field = nullptr;
    Box argument;  ///< Without one, a method that takes an argument gets the list's.
};

/// The part of a `ReactionList` that content fills in.
class AnyReactionList {
public:
    std::vector<Reaction> reactions;

protected:
    void React(Typed argument) const;
};

/// An `Event` that content can wire too. Its reactions run first, in their order, then the listeners that code added.
///
///     onOpened: [Gate.Open, {Lamp.SetActive: true}, {Belt.speed: 2}]
template <class... Args>
class ReactionList : public AnyReactionList, public Event<Args...> {
public:
    bool isEmpty() const { return reactions.empty() && !this->hasListeners(); }

    void operator()(Args... args) const {
        if (!reactions.empty()) ReactTo(args...);
        Event<Args...>::operator()(args...);
    }

private:
    void ReactTo() const { React({}); }

    template <class First, class... Rest>
    void ReactTo(First& first, Rest&...) const {
        if constexpr (std::is_convertible_v<First*, Object*>) {
            React(TypedOf(Ref<Object>(first)));
        } else if constexpr (std::is_base_of_v<AnyRef, First>) {
            React(TypedOf(Ref<Object>(first.id().object())));
        } else {
            React(TypedOf<std::remove_const_t<First>>(first));
        }
    }
};

}  // namespace kova
