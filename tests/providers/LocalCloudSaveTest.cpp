/*
 * Checks the local cloud save through the service's interface: what it keeps, what it refuses, and
 * what happens when it hangs or fails. Answers arrive in later frames, so each helper makes its
 * call, steps a few frames and returns what came back by then.
 */
#include "providers/cloud/LocalCloudSave.h"

#include "support/EngineTest.h"

namespace kova {
namespace {

using enum SavedGameStatus;

class LocalCloudSaveTest : public EngineTest {
public:
    static CloudSaveService& cloud() { return CloudSaveService::current(); }

    CloudSaveService::Metadata Open() {
        CloudSaveService::Metadata slot;
        // Opening is asked for inside the answer to `Authenticate`, so two answers have to arrive,
        // hence four frames where the other helpers step two.
        cloud().Authenticate([&](bool) { cloud().Open("GameData", [&](auto, auto opened) { slot = opened; }); });
        EXPECT_FALSE(slot) << "Nothing may answer inside the call";
        Step(4);
        return slot;
    }

    // Gives `nullopt` when no answer came within the two frames.
    std::optional<SavedGameStatus> Commit(const CloudSaveService::Metadata& slot, std::string_view text, int seconds) {
        std::optional<SavedGameStatus> result;
        cloud().Commit(slot, {ToBytes(text), TimeSpan::FromSeconds(seconds)}, [&](auto status) { result = status; });
        Step(2);
        return result;
    }

    std::string Read() {
        // Tells a missing answer from an empty save, which reads as "".
        std::string text = "no answer";
        cloud().Read(Open(), [&](auto, const Bytes& bytes) { text = AsText(bytes); });
        Step(2);
        return text;
    }
};

TEST_F(LocalCloudSaveTest, KeepsTheLongestPlayedSaveAcrossRuns) {
    EXPECT_EQ(Read(), "");
    const auto slot = Open();
    EXPECT_EQ(Commit(slot, "long", 90), Success);
    // The first commit used up the slot, so a second one needs a new `Open`.
    EXPECT_EQ(Commit(slot, "unopened", 99), BadInputError);
    // The shorter save is accepted without an error, but 30 seconds played don't replace 90.
    EXPECT_EQ(Commit(Open(), "short", 30), Success);

    Reboot();
    EXPECT_EQ(Read(), "long");
    EXPECT_EQ(Open()->totalTimePlayed.totalSeconds(), 90);
}

TEST_F(LocalCloudSaveTest, AMisbehavingCloudStoresNothing) {
    StandIn& standIn = CloudSaveService::Install<LocalCloudSave>();
    // Both slots are opened while the service still behaves, because each commit uses one up and
    // opening fails later on.
    const auto first = Open();
    const auto second = Open();
    standIn.behaviour = StandIn::Behaviour::Hang;
    EXPECT_EQ(Commit(first, "lost", 1), std::nullopt);
    standIn.behaviour = StandIn::Behaviour::Fail;
    EXPECT_EQ(Commit(second, "lost", 1), InternalError);
    EXPECT_FALSE(Open());

    standIn.behaviour = StandIn::Behaviour::Normal;
    EXPECT_EQ(Read(), "");
}

}  // namespace
}  // namespace kova
