/*
 * Keeps an event's listeners in a shared list that is created on the first change and copied
 * before a change while a raise still reads it.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace kova {

bool AnyEvent::hasListeners() const { return handlers_ && std::ranges::any_of(*handlers_, &Handler::isAlive); }

void AnyEvent::UnsubscribeAll(const Object* listener) {
    if (!handlers_ || !listener) return;
    std::erase_if(Edit(), [&](const Handler& handler) { return handler.owner == listener->objectId(); });
}

void AnyEvent::Add(Handler handler) {
    std::vector<Handler>& handlers = Edit();
    // Dropping the dead just before the list would grow keeps a long-lived event short, at no cost per raise.
    if (handlers.size() == handlers.capacity()) std::erase_if(handlers, std::not_fn(&Handler::isAlive));
    handlers.push_back(std::move(handler));
}

void AnyEvent::Remove(const void* target, MethodBits method) {
    if (!handlers_) return;
    // Edit comes before the search because it may swap the list, and the iterators must point into
    // the new one. Searching backwards finds the latest duplicate.
    std::vector<Handler>& handlers = Edit();
    const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
        return handler.target == target && handler.method == method && handler.isAlive();
    });
    // The base of a reverse iterator lies one past its element, so stepping on by one first lands
    // on the match.
    if (found != handlers.rend()) handlers.erase(std::next(found).base());
}

std::vector<AnyEvent::Handler>& AnyEvent::Edit() {
    if (!handlers_) handlers_ = std::make_shared<std::vector<Handler>>();
    if (handlers_.use_count() > 1) handlers_ = std::make_shared<std::vector<Handler>>(*handlers_);
    return *handlers_;
}

}  // namespace kova
