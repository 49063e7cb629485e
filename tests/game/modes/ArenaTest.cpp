/*
 * Checks the arena mode from its data files up to the result screen. Some tests feed XML straight
 * to the loaders, while others put their own level text in place, start the Arena scene and push
 * the run along by setting the clock, killing enemies or raising round events by hand. Level data,
 * save and managers are shared state reached through static accessors, so level text has to be
 * added before the scene starts. Most waits run the game until a condition holds instead of
 * counting frames.
 */
#include "engine/scene/Pool.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "game/data/SaveFixture.h"
#include "game/data/run/LevelCountdownTimerController.h"
#include "game/enemies/core/Enemy.h"
#include "game/enemies/core/VisionCone.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/framework/DataSerializer.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/modes/arena/ArenaEnemyManager.h"
#include "game/modes/arena/ArenaInfoManager.h"
#include "game/modes/arena/ArenaLevelManager.h"
#include "game/modes/arena/ArenaModeGameManager.h"
#include "game/modes/arena/ArenaPlatforms.h"
#include "game/ui/arena/ArenaEntranceDialogController.h"
#include "game/ui/arena/ArenaMenus.h"
#include "game/ui/arena/ArenaResultViewController.h"
#include "game/ui/hud/CountdownTimer.h"

namespace kova {
namespace {

using ::testing::ElementsAre;

class ArenaTest : public SaveFixture {
public:
    // The parsed result is dereferenced at once, so the XML passed in has to be readable. Fields
    // it leaves out keep the defaults of ArenaInfo.
    static std::shared_ptr<ArenaInfo> ReadArena(std::string_view xml) {
        return std::make_shared<ArenaInfo>(*DataSerializer::DeserializeXml<ArenaInfo>(xml));
    }

    // Wraps bare round elements in the document the loader expects, so a test writes only the
    // rounds it cares about. The result is null when the loader refuses them; accepted data also
    // becomes the current level data.
    static std::shared_ptr<ArenaLevelData> ReadRounds(std::string_view rounds) {
        const auto asset = MakeAsset<TextAsset>();
        asset->text = fmt::format("<ArenaLevelData><roundInfoList>{}</roundInfoList></ArenaLevelData>", rounds);
        return ArenaLevelDataManager::LoadLevelData(asset);
    }

    // The three refs are filled only after the game has reached Started, so a test calls this
    // before it touches them. A test with its own rounds adds their text first, because the scene
    // reads it while starting.
    void StartArena() {
        LoadScene("Arena");
        ASSERT_TRUE(RunUntil([] { return GameManager::instance()->gameState() == GameState::Started; }));
        arena = GameManager::instance().As<ArenaModeGameManager>();
        rounds = ArenaLevelManager::instance();
        timer = LevelCountdownTimerController::timer();
    }

    Ref<ArenaModeGameManager> arena;
    Ref<ArenaLevelManager> rounds;
    Ref<CountdownTimer> timer;
};

TEST_F(ArenaTest, TheListOffersTheDebutedFightersInItsOrderAndChargesItsFee) {
    const auto info = ReadArena(
        "<ArenaInfo><arenaId>HexZone</arenaId><name>Hex Zone</name><selectableCharacterIds>"
        "<CharacterId>Tavro</CharacterId><CharacterId>Serrin</CharacterId><CharacterId>Dunmo</CharacterId>"
        "</selectableCharacterIds></ArenaInfo>");
    // The XML above names no fee, so this is the default.
    EXPECT_EQ(info->entranceFee, 1000);

    // The heroes are added in the opposite order to the list, to show that the list decides: Tavro
    // comes before Dunmo. Serrin is listed but was never added, so she drops out.
    save().AddDebutCharacter(CharacterId::Dunmo);
    save().AddDebutCharacter(CharacterId::Tavro);
    EXPECT_THAT(info->GetSelectableAndAvailableCharacterIds(), ElementsAre(CharacterId::Tavro, CharacterId::Dunmo));

    // The fee is the least that lets a player in: 999 is refused and exactly 1000 is enough.
    save().SetCurrency(999);
    EXPECT_FALSE(info->CanEnter());
    save().SetCurrency(1000);
    EXPECT_TRUE(info->CanEnter());

    const auto& shipped = ArenaInfoManager::arenaInfoList();
    ASSERT_EQ(shipped.size(), 1u);
    // Both sides are the same object, so a lookup by id hands out the entry of the list and no
    // copy of it.
    EXPECT_EQ(ArenaInfoManager::GetArenaInfo(ArenaId::HexZone), shipped[0]);
    EXPECT_TRUE(ArenaInfoManager::LoadArenaPreviewImage(ArenaId::HexZone));
    EXPECT_TRUE(ArenaInfoManager::LoadPlayerPortrait(CharacterId::Joren));
}

TEST_F(ArenaTest, RoundsThatCouldNeverEndAreRefused) {
    const std::string wave =
        "<EnemyWaveInfo><spawnInfoList><EnemySpawnInfo><enemyId>CodeBot</enemyId>"
        "</EnemySpawnInfo></spawnInfoList></EnemyWaveInfo>";
    // A round needs at least one wave set, and the set at least one wave; this is the smallest one
    // the loader takes.
    const std::string good = "<ArenaRoundInfo><enemyWaveSets><EnemyWaveSet><waveInfoList>" + wave +
                             "</waveInfoList></EnemyWaveSet></enemyWaveSets></ArenaRoundInfo>";
    EXPECT_FALSE(ReadRounds(""));
    ExpectError("it has no rounds");
    // The first bad round has no wave sets at all, the second has a set without waves. Each
    // follows a good round, so the loader must look past the first and name the culprit, counting
    // from 1: round 2.
    for (const std::string& bad : {"<ArenaRoundInfo><tag>empty</tag></ArenaRoundInfo>",
                                   "<ArenaRoundInfo><enemyWaveSets><EnemyWaveSet/></enemyWaveSets></ArenaRoundInfo>"}) {
        EXPECT_FALSE(ReadRounds(good + bad)) << bad;
        ExpectError("round 2 has no");
    }
    const auto data = ReadRounds(good + good);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->roundInfoList.at(1).enemyWaveSets.at(0).waveInfoList.at(0).spawnInfoList.at(0).enemyId,
              EnemyId::CodeBot);
    // Loading has a side effect: the accepted data is now what the running level will read.
    EXPECT_EQ(ArenaLevelDataManager::levelData(), data);
}

TEST_F(ArenaTest, EnemiesComeInOnTheRingAndFaceThePlatformFromWhereTheyStand) {
    EnterScene("Ring");
    // The platform stands at height 2 instead of 0, so the height check below can tell whether
    // enemies take their height from it.
    const auto platform = Place("Arena/Platforms/Normal", {0, 2, 0})->Get<ArenaPlatform>();
    const auto enemies = Place<ArenaEnemyManager>(
        {}, [](ArenaEnemyManager& manager) { manager.enemyTemplates = {LoadTemplate<Enemy>("Enemies/CodeBot")}; });
    // Spawn positions include this offset, which belongs to the kind of enemy. It has to be taken
    // off again before a distance from the platform means anything.
    const Vec3 offset = enemies->GetEnemySpawnPositionOffset(EnemyId::CodeBot);

    EnemySpawnInfo bot;
    bot.enemyId = EnemyId::CodeBot;
    // The cases build on each other by copying: a fixed place without a rotation still has to get
    // its facing worked out, while a fixed pose has both given.
    EnemySpawnInfo fixedPlace = bot;
    fixedPlace.hasFixedPosition = true;
    fixedPlace.fixedPosition = {8, 2, 0};
    EnemySpawnInfo fixedPose = fixedPlace;
    fixedPose.fixedPosition = {1, 2, 3};
    fixedPose.hasFixedRotation = true;
    fixedPose.fixedAngles = {0, 45, 0};
    EnemyWaveInfo wave;
    // Forty random draws make it likely that a place outside the ring would show up. The two fixed
    // entries follow at 40 and 41.
    wave.spawnInfoList.resize(40, bot);
    wave.spawnInfoList.push_back(fixedPlace);
    wave.spawnInfoList.push_back(fixedPose);
    wave.SetSpawnInfoPositionRotation(*platform);
    const Vec3 first = wave.spawnInfoList[0].spawnPosition();
    // A second call draws new places for the same wave, so a wave that is used again doesn't
    // repeat itself.
    wave.SetSpawnInfoPositionRotation(*platform);
    EXPECT_NE(wave.spawnInfoList[0].spawnPosition(), first);

    for (int i = 0; i < 40; ++i) {
        const EnemySpawnInfo& info = wave.spawnInfoList[i];
        const Vec3 place = info.spawnPosition() - offset;
        EXPECT_NEAR(place.y, 2, 1e-4f);
        // The ring runs from 5 to 10 units around the platform, measured flat; the small margins
        // only absorb rounding.
        EXPECT_GE(Length(Vec3(place.x, 0, place.z)), 5 - 1e-3f);
        EXPECT_LE(Length(Vec3(place.x, 0, place.z)), 10 + 1e-3f);
        const Vec3 facing = Euler(info.spawnAngles()) * kForward;
        // A dot product above 0.999 allows about 2.5 degrees of error. The direction starts from
        // the place without the offset, as the test name says.
        EXPECT_GT(Dot(facing, Normalized(Vec3(-place.x, 0, -place.z))), 0.999f);
    }
    // Standing east of the platform, it faces west.
    EXPECT_NEAR(wave.spawnInfoList[40].spawnAngles().y, 270, 1e-3f);
    // A pose that is fully given comes out unchanged, even after two calls.
    EXPECT_EQ(wave.spawnInfoList[41].spawnPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(wave.spawnInfoList[41].spawnAngles(), Vec3(0, 45, 0));
}

TEST_F(ArenaTest, TheFloorChangesOnlyOnceTheFighterStepsIntoTheOpenWarp) {
    const auto round = [](const std::string& floor) {
        return "<ArenaRoundInfo><platformInfo><platformType>" + floor +
               "</platformType></platformInfo><enemyWaveSets><EnemyWaveSet><waveInfoList><EnemyWaveInfo>"
               "<spawnInfoList><EnemySpawnInfo><enemyId>CodeBot</enemyId></EnemySpawnInfo></spawnInfoList>"
               "</EnemyWaveInfo></waveInfoList></EnemyWaveSet></enemyWaveSets></ArenaRoundInfo>";
    };
    // Replaces the level with two rounds on different floors, so clearing the first one calls for
    // a change of platform. It must be in place before StartArena loads the scene.
    AddText("Arena/Data/LevelData/ArenaLevelData_HexZone",
            "<ArenaLevelData><roundInfoList>" + round("Normal") + round("Trap") + "</roundInfoList></ArenaLevelData>");
    StartArena();
    const Ref<ArenaPlatformManager> platforms = ArenaPlatformManager::instance();
    const Ref<ArenaPlatform> normal = platforms->currentPlatform();
    const Ref<PlayerEntity> hero = PlayerCharactersManager::CurrentPlayer();
    // Keeps enemies from ending the run while the test waits.
    hero->infiniteHp = true;
    // It comes in on the warp point; the warp opens under nobody, since it only listens a frame after it opens.
    hero->SetPosition(hero->position() + Vec3(6, 0, 0));
    ASSERT_TRUE(RunUntil([] { return Scenes::FindAll<Enemy>().size() == 1; }));
    Scenes::FindAll<Enemy>()[0]->Kill();

    ASSERT_TRUE(RunUntil([&] { return normal->warpPoint->isActive(); }));
    const Vec3 warp = normal->warpPoint->position();
    // An enemy on the open warp must not set off the change; a full second passes to prove it.
    const auto bot = Pool::Spawn(LoadTemplate<Enemy>("Enemies/CodeBot"), warp);
    RunFor(1s);
    EXPECT_EQ(platforms->currentPlatform(), normal);
    EXPECT_TRUE(hero->object().isActive());
    // The bot goes first, so what happens next can only come from the hero.
    bot->object().Destroy();

    hero->SetPosition(warp + kUp * 0.8f);
    // The hero is switched off during the passage, so the test waits first for that and then for
    // the switch to finish. The second wait alone could pass before the switch had begun.
    ASSERT_TRUE(RunUntil([&] { return !hero->object().isActive(); }));
    ASSERT_TRUE(RunUntil([&] { return !platforms->isSwitchingPlatform(); }));
    EXPECT_EQ(platforms->currentPlatform()->type, ArenaPlatformType::Trap);
    // The old platform has been destroyed, which turns the ref held since the start false.
    EXPECT_FALSE(normal);
    EXPECT_TRUE(hero->object().isActive());
    const Ref<SceneObject> trapWarp = platforms->currentPlatform()->warpPoint;
    // The hero arrives on the new platform's warp point, compared without height. That warp is
    // still closed, so arriving there doesn't send the hero on again.
    EXPECT_LT(Length(Flat(hero->position() - trapWarp->position())), 0.1f);
    EXPECT_FALSE(trapWarp->isActive());
    EXPECT_EQ(rounds->currentRoundIndex(), 1);
}

TEST_F(ArenaTest, EachRoundWindsTheClockUpToAMinuteAndTheScoreCountsTheSecondsLeft) {
    StartArena();
    EXPECT_NEAR(timer->countdown(), 60, 0.5f);

    // A new round adds 30 seconds but never lifts the clock above 60: 20 becomes 50, while 45
    // would become 75 and stops at 60. The events are raised by hand, so no round has to be
    // fought.
    timer->SetCountdown(20);
    rounds->RoundStartedEvent(3);
    EXPECT_EQ(timer->countdown(), 50);
    timer->SetCountdown(45);
    rounds->RoundStartedEvent(4);
    EXPECT_EQ(timer->countdown(), 60);

    // Each cleared round adds what is left on the clock: 42.4 + 35 + 50.3 + 0.4 = 128.1. Fractions
    // are kept until the score is worked out.
    for (const float left : {42.4f, 35.0f, 50.3f, 0.4f}) {
        timer->SetCountdown(left);
        rounds->RoundClearedEvent(0);
    }
    EXPECT_NEAR(arena->accumulatedRoundClearedRemainingTime(), 128.1f, 1e-3f);
    // The qualified call gets the score without the time bonus. On top of it come 50 points a
    // second, 128.1 * 50 = 6405, rounded once over the total and not for each round.
    EXPECT_EQ(arena->CalculateScore(), arena->GameManager::CalculateScore() + RoundToInt(128.1f * 50));

    // Once the run is over, late round events must change neither the clock nor the sum, or the
    // score could still move after it was recorded.
    arena->GameOver();
    timer->SetCountdown(10);
    rounds->RoundStartedEvent(5);
    rounds->RoundClearedEvent(5);
    EXPECT_EQ(timer->countdown(), 10);
    EXPECT_NEAR(arena->accumulatedRoundClearedRemainingTime(), 128.1f, 1e-3f);
}

TEST_F(ArenaTest, TheRunEndsWhenTheClockRunsOutAndTheResultRecordsIt) {
    StartArena();
    timer->SetCountdown(0.2f);
    ASSERT_TRUE(RunUntil([&] { return arena->gameState() == GameState::GameOver; }));

    // No crons to pay for a revival, and no video: the result comes at once.
    ASSERT_TRUE(RunUntil([] { return bool(GameDataManager::gameData()->GetArenaRecord(ArenaId::HexZone)); }));
    const auto record = save().GetArenaRecord(ArenaId::HexZone);
    EXPECT_EQ(record->clearedRound, 0);
    EXPECT_EQ(record->score, arena->CalculateScore());

    // The buttons wait for the experience bar.
    const auto result = Scenes::Find<ArenaResultViewController>();
    ASSERT_TRUE(RunUntil([&] { return result->isTweeningLevelPanel(); }));
    // Enough crons for another entry, so an empty wallet can't be the reason why Replay does
    // nothing. They come only now because a rich player would have been offered a revival earlier.
    save().SetCurrency(5000);
    result->Replay();
    result->Quit();
    // Both buttons were pressed during the tween. A few frames later no entrance dialog has opened
    // and the scene is still the same.
    Step(3);
    EXPECT_EQ(result->arenaEntranceDialogController->viewState(), ViewState::Closed);
    EXPECT_EQ(Scenes::current(), "Arena");
    ASSERT_TRUE(RunUntil([&] { return !result->isTweeningLevelPanel(); }));
    // The same call that was ignored before now leaves the arena.
    result->Quit();
    EXPECT_TRUE(RunUntil([] { return Scenes::current() != "Arena"; }));
}

TEST_F(ArenaTest, TheRecordNamesTheFighterOfItsBestRun) {
    // The result writes the time of every run over the last.
    const auto endRun = [this] {
        StartArena();
        arena->GameOver();
        // The first run has no record yet, so this waits for one to appear. Later runs find the
        // old record, so the caller has to set timeUsed below 0 beforehand for the wait to notice
        // the new result.
        ASSERT_TRUE(RunUntil([] {
            const auto record = GameDataManager::gameData()->GetArenaRecord(ArenaId::HexZone);
            return record && record->timeUsed >= 0;
        }));
    };
    endRun();
    const auto record = save().GetArenaRecord(ArenaId::HexZone);
    EXPECT_EQ(record->characterId, CharacterId::Tavro);

    // A weaker run leaves the fighter of the better one beside its score.
    record->score = 1'000'000;
    // A fighter who took no part in either run, so an overwrite by the second run would be
    // visible.
    record->characterId = CharacterId::Brom;
    // Marks the record as not yet written by the coming run; endRun waits until this is 0 or more
    // again.
    record->timeUsed = -1;
    endRun();
    EXPECT_EQ(record->score, 1'000'000);
    EXPECT_EQ(record->characterId, CharacterId::Brom);
}

TEST_F(ArenaTest, EnteringPaysOnceAndNeedsAFighter) {
    save().SetCurrency(700);
    // The scene manager has to outlive the Hub scene, since it carries the change to the arena
    // after the dialog is gone.
    Place("Managers/GameSceneManager")->KeepAcrossScenes();
    EnterScene("Hub");
    const auto dialog = Place("Arena/EntranceDialog")->Get<ArenaEntranceDialogController>();
    const auto arenaInfo = ArenaInfoManager::GetArenaInfo(ArenaId::HexZone);
    dialog->Show(arenaInfo, CharacterId::Vyra);
    Step(20);
    // The button is live with 700 crons, so the shipped arena must ask for no more than that,
    // below the default fee of 1000.
    EXPECT_TRUE(dialog->buttonStart->interactable());

    dialog->EnterArena();
    // A second press before the scene has changed must not pay again; the wallet below is short by
    // one fee.
    dialog->EnterArena();
    EXPECT_EQ(save().currency(), 700 - arenaInfo->entranceFee);
    ASSERT_TRUE(RunUntil([] { return Scenes::current() == "Arena"; }));
    // The chosen fighter crosses the scene change in the level data manager.
    EXPECT_EQ(ArenaLevelDataManager::instance()->characterId, CharacterId::Vyra);
}

TEST_F(ArenaTest, AWaveWithNobodyToSpawnCountsAsFinishedAndSequentialWavesWaitTheirTurn) {
    const std::string bot = "<EnemySpawnInfo><enemyId>CodeBot</enemyId></EnemySpawnInfo>";
    const auto wave = [](const std::string& delay, const std::string& spawns) {
        return "<EnemyWaveInfo><delay>" + delay + "</delay><spawnInfoList>" + spawns +
               "</spawnInfoList></EnemyWaveInfo>";
    };
    const auto round = [](const std::string& appearance, const std::string& waves) {
        return "<ArenaRoundInfo><enemyWaveSets><EnemyWaveSet><appearanceType>" + appearance +
               "</appearanceType><waveInfoList>" + waves +
               "</waveInfoList></EnemyWaveSet></enemyWaveSets></ArenaRoundInfo>";
    };
    // Vulk has no template among the arena's enemies.
    AddText("Arena/Data/LevelData/ArenaLevelData_HexZone",
            "<ArenaLevelData><roundInfoList>" +
                round("Sequential",
                      wave("0", bot) + wave("0", "<EnemySpawnInfo><enemyId>Vulk</enemyId></EnemySpawnInfo>")) +
                round("Delay", wave("0", bot) + wave("5", bot)) + "</roundInfoList></ArenaLevelData>");
    StartArena();
    const auto enemies = [] { return Scenes::FindAll<Enemy>(); };
    ASSERT_TRUE(RunUntil([&] { return enemies().size() == 1; }));
    // A sequential round creates its waves one at a time, so only the first exists while its enemy
    // lives.
    EXPECT_EQ(rounds->currentRound()->waves().size(), 1u);
    // It hunts from the start, and shows no sight cone, which would reach a hundred units.
    EXPECT_FALSE(enemies()[0]->GetInChildren<VisionCone>(Inactive::Include)->isEnabled());

    // With the bot dead, the wave with Vulk gets its turn, finds nobody to spawn, reports that and
    // counts as done. Without this rule the round would never end.
    enemies()[0]->Kill();
    ASSERT_TRUE(RunUntil([&] { return rounds->currentRoundIndex() == 1; }));
    ExpectError("no enemy that the arena can spawn");

    ASSERT_TRUE(RunUntil([&] { return enemies().size() == 1; }));
    // In a Delay round both waves exist from the start and each runs down its own delay, 0 and 5
    // seconds.
    EXPECT_EQ(rounds->currentRound()->waves().size(), 2u);
    RunFor(2s);
    EXPECT_EQ(enemies().size(), 1u);
    // The second bot comes although the first is still alive: time, not a kill, brings in the
    // wave.
    ASSERT_TRUE(RunUntil([&] { return enemies().size() == 2; }));
}

TEST_F(ArenaTest, WithNobodyMetOrNoArenaListedNothingIsChosenAndNothingEntered) {
    EnterScene("Hub");
    const auto chooser = Place<ArenaCharacterSelectionPanelController>({}, [this](auto& panel) {
        panel.imageSelection = Place<Image>();
        panel.buttonPrevious = Place<Button>();
        panel.buttonNext = Place<Button>();
    });
    const auto dialog = Place("Arena/EntranceDialog")->Get<ArenaEntranceDialogController>();
    const auto view = Place<ArenaModePanelController>({}, [&](auto& panel) {
        panel.arenaCharacterSelectionPanelController = chooser;
        panel.arenaEntranceDialogController = dialog;
        panel.SetEnabled(false);  // as though the arena list could not be read: no first arena to open with
    });
    // Neither call may fail with no arena chosen, and the dialog must stay closed, as checked at
    // the end.
    view->SelectArena(nullptr);
    view->PromptEnterArena();

    const auto stranger = ReadArena(
        "<ArenaInfo><selectableCharacterIds><CharacterId>Joren</CharacterId>"
        "</selectableCharacterIds></ArenaInfo>");
    // Joren is the only fighter listed and hasn't been added to the save, so the choice is empty.
    // Stepping forwards and backwards through it must leave Undefined selected.
    chooser->Initialize(stranger);
    chooser->SelectNextCharacter();
    chooser->SelectPreviousCharacter();
    EXPECT_EQ(chooser->selectedCharacterId(), CharacterId::Undefined);
    EXPECT_FALSE(chooser->buttonNext->object().isActive());
    Step(10);
    EXPECT_EQ(dialog->viewState(), ViewState::Closed);
}

}  // namespace
}  // namespace kova
