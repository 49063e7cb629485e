#pragma once

#include "providers/cloud/CloudSaveService.h"
#include "providers/standin/StandIn.h"

namespace kova {

/// A cloud of one slot in the data folder. It signs in without asking, and keeps whichever save was played longest.
class LocalCloudSave : public CloudSaveService, public StandIn {
public:
    struct State {
        static void Describe(TypeBuilder<State>& type);

        std::int64_t playedTicks = 0;
        std::string description;
    };

    LocalCloudSave() : StandIn("CloudSave") {}

    bool isAuthenticated() const override { return isAuthenticated_; }
    void Authenticate(std::function<void(bool)> done) override;
    void SignOut() override { isAuthenticated_ = false; }
    void Open(const std::string& name, std::function<void(SavedGameStatus, Metadata)> done) override;
    void Read(const Metadata& slot, std::function<void(SavedGameStatus, const Bytes&)> done) override;
    void Commit(const Metadata& slot, SavedGameUpdate update, std::function<void(SavedGameStatus)> done) override;

private:
    SavedGameStatus StatusFor(const Metadata& slot) const;
    SavedGameStatus Store(const SavedGameUpdate& update);

    State state_ = Load<State>();
    bool isAuthenticated_ = false;
};

}  // namespace kova
