#pragma once

#include <functional>
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "providers/Provider.h"

namespace kova {

enum class SavedGameStatus {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4
};

/// One named slot in the cloud, as it was when it was opened.
struct SavedGameMetadata {
    std::string name;
    bool isOpen = false;  ///< The service clears this as soon as it is asked to commit: each commit needs an opening.
    TimeSpan totalTimePlayed;
};

/// What goes into a slot.
struct SavedGameUpdate {
    Bytes bytes;
    TimeSpan playedTime;
    std::string description;
};

/// Saved games that follow the player from device to device.
class CloudSaveService : public Provider<CloudSaveService> {
public:
    using Metadata = std::shared_ptr<SavedGameMetadata>;

    static std::shared_ptr<CloudSaveService> MakeStandIn();

    virtual bool isAuthenticated() const = 0;
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    virtual void SignOut() = 0;

    /// Makes the slot if it is new, answers from the cache when offline, and of two copies keeps the one played longer.
    virtual void Open(const std::string& name, std::function<void(SavedGameStatus, Metadata)> done) = 0;
    virtual void Read(const Metadata& slot, std::function<void(SavedGameStatus, const Bytes&)> done) = 0;
    virtual void Commit(const Metadata& slot, SavedGameUpdate update, std::function<void(SavedGameStatus)> done) = 0;
};

}  // namespace kova
