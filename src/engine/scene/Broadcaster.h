#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace kova {

/// Messages by name, for senders and listeners that need not know each other. Every scene load empties it.
///
///     Broadcaster::On<GadgetId>("UseGadget").Subscribe(this, &Tracker::OnGadgetUsed);
///     Broadcaster::Send("UseGadget", gadgetId);
///
/// Listeners that take no argument hear a message whatever it carries. Send objects as `Ref`s.
class Broadcaster {
public:
    /// The event behind a message. Use it at once; don't keep it.
    template <class... Argument>
    static Event<const Argument&...>& On(std::string_view message) {
        using Channel = Event<const Argument&...>;
        std::shared_ptr<AnyEvent>& channel = Open(message, TypeOfArgument<Argument...>());
        if (!channel) channel = std::make_shared<Channel>();
        return static_cast<Channel&>(*channel);
    }

    static void Send(std::string_view message);

    template <class Argument>
    static void Send(std::string_view message, const Argument& argument) {
        if (const auto channel = Find(message, typeid(Argument)))
            static_cast<Event<const Argument&>&>(*channel)(argument);
        SendBare(message);
    }

    static void Clear();

private:
    template <class Argument = void>
    static const std::type_info& TypeOfArgument() {
        return typeid(Argument);
    }

    static std::shared_ptr<AnyEvent>& Open(std::string_view message, const std::type_info& argument);
    /// Logs an error when someone listens for another kind of argument.
    static std::shared_ptr<AnyEvent> Find(std::string_view message, const std::type_info& argument);
    static void SendBare(std::string_view message);
};

}  // namespace kova
