#pragma once

#include <array>
#include <bit>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace kova {

/// The list of listeners behind every `Event`, whatever its arguments.
class AnyEvent {
public:
    bool hasListeners() const;
    void UnsubscribeAll(const Object* listener);  ///< Its methods and its lambdas.
    void Clear() { handlers_.reset(); }

protected:
    using MethodBits = std::array<std::uintptr_t, 2>;

    struct Handler {
        ObjectId owner;  ///< Left empty for a listener whose life is not tracked.
        void* target = nullptr;
        MethodBits method{};
        void (*call)() = nullptr;
        std::shared_ptr<void> closure;

        bool isAlive() const { return owner.slot == 0 || owner.isAlive(); }
    };

    void Add(Handler handler);
    void Remove(const void* target, MethodBits method);

    /// Shared with the raises under way, and copied before a change if there are any: a snapshot for free.
    std::shared_ptr<std::vector<Handler>> handlers_;

private:
    std::vector<Handler>& Edit();
};

/// A multicast callback. Handlers run in the order of subscription, over a snapshot, and raising is re-entrant.
/// A destroyed listener is never called, so nothing has to unsubscribe just because it is going away.
template <class... Args>
class Event : public AnyEvent {
public:
    /// `listener` is `this` or a `Ref`. The method takes the event's arguments, or none. Subscribing twice calls twice.
    /// A listener that is no `Object` must unsubscribe before it dies.
    template <class Listener, class Result, class Class>
    void Subscribe(const Listener& listener, Result Class::* method) {
        Class* target = &*listener;
        const auto call = [](const Handler& handler, Args... args) {
            Invoke(std::bit_cast<Result Class::*>(handler.method), static_cast<Class*>(handler.target), args...);
        };
        Add({OwnerOf(listener), target, std::bit_cast<MethodBits>(method), Erase(call), nullptr});
    }

    /// Calls `function` for as long as `owner` lives.
    template <class Function>
        requires(!std::is_member_pointer_v<Function>)
    void Subscribe(const Ref<const Object>& owner, Function function) {
        if (owner) AddFunction(owner.id(), std::move(function));
    }

    /// Calls `function` for as long as the event lives.
    template <class Function>
    void Subscribe(Function function) {
        AddFunction({}, std::move(function));
    }

    /// Removes the latest such subscription, if there is one.
    template <class Listener, class Result, class Class>
    void Unsubscribe(const Listener& listener, Result Class::* method) {
        if (listener) Remove(static_cast<Class*>(&*listener), std::bit_cast<MethodBits>(method));
    }

    void operator()(Args... args) const {
        const auto snapshot = handlers_;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (handler.isAlive()) reinterpret_cast<Call>(handler.call)(handler, args...);
        }
    }

private:
    using Call = void (*)(const Handler&, Args...);

    static void (*Erase(Call call))() { return reinterpret_cast<void (*)()>(call); }

    template <class Listener>
    static ObjectId OwnerOf(const Listener& listener) {
        if constexpr (requires { listener->objectId(); }) return listener->objectId();
        if constexpr (std::is_base_of_v<AnyRef, Listener>) return listener.id();
        return {};
    }

    template <class Method, class Class>
    static void Invoke(Method method, Class* target, Args&... args) {
        if constexpr (requires { (target->*method)(args...); }) {
            (target->*method)(args...);
        } else {
            (target->*method)();
        }
    }

    template <class Function>
    void AddFunction(ObjectId owner, Function function) {
        const auto call = [](const Handler& handler, [[maybe_unused]] Args... args) {
            Function& stored = *static_cast<Function*>(handler.closure.get());
            if constexpr (std::is_invocable_v<Function&, Args&...>) {
                stored(args...);
            } else {
                stored();
            }
        };
        Add({owner, nullptr, {}, Erase(call), std::make_shared<Function>(std::move(function))});
    }
};

}  // namespace kova
