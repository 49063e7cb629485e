/*
 * Routes messages by name and then by argument type, with one channel for each type and void for
 * listeners that take nothing. On opens channels; sending only looks them up, so an unheard
 * message leaves no entry.
 */
#include "engine/scene/Broadcaster.h"

#include <map>
#include <string>
#include <typeindex>

#include "engine/core/AppState.h"
#include "engine/core/Log.h"

namespace kova {
namespace {

using Channels = std::map<std::type_index, std::shared_ptr<AnyEvent>>;

// The transparent comparison lets a string_view be looked up without building a string.
AppState<std::map<std::string, Channels, std::less<>>> messages;

}  // namespace

// Creates the name and an empty slot when missing; On fills the slot with an event of the right
// type, which the later static_casts rely on.
std::shared_ptr<AnyEvent>& Broadcaster::Open(std::string_view message, const std::type_info& argument) {
    return (*messages)[std::string(message)][argument];
}

std::shared_ptr<AnyEvent> Broadcaster::Find(std::string_view message, const std::type_info& argument) {
    const auto channels = messages->find(message);
    if (channels == messages->end()) return nullptr;

    std::shared_ptr<AnyEvent> match;
    // Walks all the channels instead of looking one up, so that listeners for int are reported
    // when a float is sent. Void channels are exempt, as they hear every argument.
    for (const auto& [type, channel] : channels->second) {
        if (type == argument) {
            match = channel;
        } else if (type != typeid(void) && channel->hasListeners()) {
            Log::Error("The message {} was sent with another argument than its listeners take.", message);
        }
    }
    return match;
}

void Broadcaster::Send(std::string_view message) {
    if (const auto channel = Find(message, typeid(void))) static_cast<Event<>&>(*channel)();
}

void Broadcaster::SendBare(std::string_view message) {
    const auto channels = messages->find(message);
    if (channels == messages->end() || !channels->second.contains(typeid(void))) return;
    static_cast<Event<>&>(*channels->second.at(typeid(void)))();
}

void Broadcaster::Clear() { messages->clear(); }

}  // namespace kova
