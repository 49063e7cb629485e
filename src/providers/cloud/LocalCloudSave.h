#pragma once

#include "providers/cloud/CloudSaveService.h"
#include "providers/standin/StandIn.h"

namespace kova {

/// A cloud of one slot in the data folder. It asks the player once, and keeps whichever save was played longest.
class LocalCloudSave : public CloudSaveService, public StandIn {
public:
    struct State {
        static void Describe(TypeBuilder<State>& type);

        bool isAllowed = false;
        std::int64_t playedTicks = 0;
        std::string description;
    };

    LocalCloudSave() : StandIn("CloudSave") {}

    bool isAuthenticated() const override { return isAuthenticated_; }
    void Authenticate(std::function<void(bool)> done) override;
    void SignOut() override;
    void Open(const std::string& name, std::function<void(SavedGameStatus, Metadata)> done) override;
    void Read(const Metadata& slot, std::function<void(SavedGameStatus, const Bytes&)> done) override;
    void Commit(const Metadata& slot, SavedGameUpdate update, std::function<void(SavedGameStatus)> done) override;

private:
    void FinishAuthenticating(bool isAllowed);
    SavedGameStatus StatusFor(const Metadata& slot) const;
    SavedGameStatus Store(const SavedGameUpdate& update);

    State state_ = Load<State>();
    bool isAuthenticated_ = false;
    std::vector<std::function<void(bool)>> waitingForSignIn_;
};

}  // namespace kova
