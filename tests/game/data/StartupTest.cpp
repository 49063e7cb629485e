/*
 * Checks which scene follows each step of starting the game, from the splash over the title and
 * the opening film to the menu, and which events greet the player there. The fixture defines the
 * scenes that may follow as empty ones, so arriving in one starts nothing more. Preferences,
 * settings and records made during a test last into its later scenes, which is how a second visit
 * comes to differ from the first.
 */
#include "engine/io/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/data/SaveFixture.h"
#include "game/data/startup/InitialGameEventsController.h"
#include "game/data/startup/OpeningMovieSceneController.h"
#include "game/data/startup/SplashPanels.h"
#include "game/data/startup/TitlePanelController.h"
#include "game/events/framework/GameEventManager.h"
#include "game/framework/settings/GameSettings.h"

namespace kova {
namespace {

using ::testing::ElementsAre;

// Tells its name before it waits, so names are heard in the order in which the events start. The
// two seconds make each event take time, as a real one would.
struct AnnouncedEvent : GameEventObject {
    Routine Play() override {
        Broadcaster::Send("Played", object().name());
        co_await Seconds(2);
    }
};

KOVA_PLAIN_TYPE(AnnouncedEvent, GameEventObject);

class StartupTest : public SaveFixture {
public:
    StartupTest() {
        for (const char* scene : {"Title", "LanguageSelection", "CloudSync", "LevelSelection", "World_1_Level_1"})
            Scenes::Define(scene, [] {});
    }

    /// Where a scene with this content leads.
    std::string SceneAfter(std::function<void()> build) {
        EnterScene("Here", std::move(build));
        // The method returns a value, which rules out ASSERT. When the time runs out it returns
        // "Here", and the caller's comparison fails as well.
        EXPECT_TRUE(RunUntil([] { return Scenes::current() != "Here"; }, 90s));
        return Scenes::current();
    }
};

TEST_F(StartupTest, TheSplashAsksForALanguageOnlyUntilOneIsChosen) {
    // Runs each time the scene is built, so both visits get new objects and differ in nothing but
    // the preference.
    const auto splash = [&] {
        const auto panel = Place<SplashImageSequencePanelController>();
        panel->images = {Place<Image>(), Place<Image>()};
        Place<SplashSubsequentSceneController>()->panelController = panel;
    };
    EXPECT_EQ(SceneAfter(splash), "LanguageSelection");
    Preferences::SetInt("IsLanguageSelected", 1);
    EXPECT_EQ(SceneAfter(splash), "Title");
}

TEST_F(StartupTest, SplashPicturesTakeTurnsAndTheLastStays) {
    const auto image = Place<Image>();
    const auto panel = Place<SplashImagePanelController>();
    panel->splashImage = image;
    panel->imageInfoList = {{MakeAsset<Sprite>()}, {MakeAsset<Sprite>()}};

    // At 1.5 seconds nothing is visible yet, at 3.5 the first picture is fully shown, and at 13.5
    // the second is still there, as none follows to replace it.
    RunFor(1.5s);
    EXPECT_EQ(image->alpha(), 0);
    RunFor(2s);
    EXPECT_EQ(image->alpha(), 1);
    EXPECT_EQ(image->sprite(), panel->imageInfoList[0].sprite);
    RunFor(10s);
    EXPECT_EQ(image->alpha(), 1);
    EXPECT_EQ(image->sprite(), panel->imageInfoList[1].sprite);
}

TEST_F(StartupTest, TheTitleAndTheFilmLeadOn) {
    const auto title = [&] { Place<TitlePanelController>()->StartGame(); };
    title();
    Step(2);
    EXPECT_EQ(Scenes::current(), "LevelSelection");
    // The same button now leads to the sync scene first.
    GameSettingsManager::Set(GameSettings::Field::EnableCloudSync, true);
    title();
    Step(2);
    EXPECT_EQ(Scenes::current(), "CloudSync");

    // Nobody presses anything here: the film has to end and lead on by itself.
    EXPECT_EQ(SceneAfter([&] { Place<OpeningMovieSceneController>(); }), "World_1_Level_1");
}

TEST_F(StartupTest, EachTourTakesOneVisitOfTheMenuInPlaceOfTheDaysEvents) {
    for (const char* name : {"ProceedGameUpdateEvent", "ProceedStoreEvent", "DailyRewardEvent", "DailyNewsEvent"}) {
        const auto event = SceneObject::Create(name);
        // Kept inactive while the event is added, so that the pattern itself does not come to life
        // in the scene.
        event->SetActive(false);
        event->Add<AnnouncedEvent>();
        MakeTemplate(event, fmt::format("GameEvents/{}", name));
    }
    const auto visit = [&] {
        EnterScene("Menu");
        Broadcaster::On<std::string>("Played").Subscribe([this](const std::string& name) { heard.push_back(name); });
        Place<GameEventManager>();
        Place<InitialGameEventsController>();
        RunFor(10s);
        // Hands the names over and leaves `heard` empty for the next visit.
        return std::exchange(heard, {});
    };

    // The first visit goes to the update tour alone. The store tour and the daily reward are both
    // held back until a level has been completed, so the second visit has just the news. The new
    // record then brings the store tour, again alone, and the reward joins the news one visit
    // later.
    EXPECT_THAT(visit(), ElementsAre("ProceedGameUpdateEvent"));
    EXPECT_THAT(visit(), ElementsAre("DailyNewsEvent"));
    save().SetLevelRecord(1, 1, 0);
    EXPECT_THAT(visit(), ElementsAre("ProceedStoreEvent"));
    EXPECT_THAT(visit(), ElementsAre("DailyRewardEvent", "DailyNewsEvent"));
}

}  // namespace
}  // namespace kova
