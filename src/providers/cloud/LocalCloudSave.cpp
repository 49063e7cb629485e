/*
 * Stands in for a cloud of saved games with one data file and a small state beside it. A caller
 * authenticates, opens a slot, then reads or commits with it. StatusFor makes the checks that the
 * three slot calls share, and Store does the writing.
 */
#include "providers/cloud/LocalCloudSave.h"

#include "engine/io/Files.h"

namespace kova {

KOVA_ENUM(SavedGameStatus, Success, TimeoutError, InternalError, AuthenticationError, BadInputError);
KOVA_TYPE(LocalCloudSave::State) { KOVA_FIELDS(playedTicks, description); }

std::shared_ptr<CloudSaveService> CloudSaveService::MakeStandIn() { return std::make_shared<LocalCloudSave>(); }

void LocalCloudSave::Authenticate(std::function<void(bool)> done) {
    Answer([=, this] {
        isAuthenticated_ = !isFailing() && behaviour != Behaviour::Cancel;
        done(isAuthenticated_);
    });
}

SavedGameStatus LocalCloudSave::StatusFor(const Metadata& slot) const {
    if (!isAuthenticated_) return SavedGameStatus::AuthenticationError;
    // A slot that Commit has closed ends here, so a second commit needs another Open.
    if (!slot || !slot->isOpen) return SavedGameStatus::BadInputError;
    return isFailing() ? SavedGameStatus::InternalError : SavedGameStatus::Success;
}

void LocalCloudSave::Open(const std::string& name, std::function<void(SavedGameStatus, Metadata)> done) {
    Answer([=, this] {
        const auto slot = std::make_shared<SavedGameMetadata>(name, true, TimeSpan{state_.playedTicks});
        const SavedGameStatus status = StatusFor(slot);
        done(status, status == SavedGameStatus::Success ? slot : nullptr);
    });
}

void LocalCloudSave::Read(const Metadata& slot, std::function<void(SavedGameStatus, const Bytes&)> done) {
    // The status is fixed when the call is made, so closing the slot or signing out before the
    // answer does not change it. The file itself is read with the answer.
    Answer([this, done, status = StatusFor(slot)] {
        done(status, status == SavedGameStatus::Success ? ToBytes(Files::Read(FileFor("dat")).value_or("")) : Bytes());
    });
}

void LocalCloudSave::Commit(const Metadata& slot, SavedGameUpdate update, std::function<void(SavedGameStatus)> done) {
    SavedGameStatus status = StatusFor(slot);
    // Closed only after the status is taken, as StatusFor refuses a closed slot.
    if (slot) slot->isOpen = false;
    // Stored now rather than with the answer: the last save of a run has no frame after it.
    if (status == SavedGameStatus::Success && behaviour != Behaviour::Hang) status = Store(update);
    Answer([=] { done(status); });
}

SavedGameStatus LocalCloudSave::Store(const SavedGameUpdate& update) {
    // A shorter game is dropped, yet reported as a success. With 500 ticks stored, an update of
    // 400 changes nothing, while one of 500 replaces the save.
    if (update.playedTime.ticks < state_.playedTicks) return SavedGameStatus::Success;
    try {
        Files::Write(FileFor("dat"), AsText(update.bytes));
    } catch (const std::system_error&) {
        return SavedGameStatus::InternalError;
    }
    // Raised only after the bytes are written, so a failed write does not make a later, shorter
    // save look outdated.
    state_.playedTicks = update.playedTime.ticks;
    state_.description = update.description;
    return Save(state_) ? SavedGameStatus::Success : SavedGameStatus::InternalError;
}

}  // namespace kova
