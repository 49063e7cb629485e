/*
 * Plays the pad and the squad's portraits through simulated fingers, keys and taps, and checks
 * what comes of it in the stick's axis, the squad's selection and the panels shown. The fixture
 * spawns one hero and holds the pad and portrait singletons; tests that need more members spawn
 * them on top. Input is followed by a few frames or a short run before the result is read, since
 * the widgets answer as frames pass. Buttons, fingers and keys stay down until a test releases
 * them, which several tests rely on.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "game/framework/settings/GameSettings.h"
#include "game/framework/widgets/ButtonKeyBinding.h"
#include "game/level/interaction/InteractableWeapon.h"
#include "game/level/triggers/Disguise.h"
#include "game/ui/hud/Meters.h"
#include "game/ui/hud/PlayerPanelController.h"
#include "game/ui/hud/PlayerStatsPanelController.h"
#include "game/ui/pad/VirtualJoystick.h"
#include "game/ui/pad/VirtualPadController.h"
#include "support/game/HudTest.h"

namespace kova {

namespace {

class PadTest : public HudTest {
public:
    PadTest() { SpawnHero(); }

    void Touch(int finger, Vec2 at) {
        Input::PressFinger(finger, at);
        Step(2);
    }

    // Moves finger 1, so that finger must already be down through `Touch`. The axis is read one
    // frame later.
    Vec2 AxisWithThumbAt(Vec2 at) {
        Input::MoveFinger(1, at);
        Step();
        return pad->movementJoystickAdapter->GetAxis();
    }

    // Both are fetched after the base fixture is built but before the constructor's body spawns
    // the hero, so the singletons have to exist by then.
    const Ref<VirtualPadController> pad = VirtualPadController::instance();
    const Ref<PlayerPanelController> portraits = PlayerPanelController::instance();
};

TEST_F(PadTest, TheStickFollowsTheSettingsAndAnswersOnlyTheFirstFinger) {
    GameSettingsManager::Set(GameSettings::Field::JoystickSensitivity, 0.f);
    GameSettingsManager::Set(GameSettings::Field::DynamicJoystickControl, true);
    // Finger 2 lands first and stays down, so finger 1 must get no answer until it is lifted.
    Touch(2, {800, 400});
    Touch(1, {200, 200});
    EXPECT_EQ(AxisWithThumbAt({201, 200}), Vec2(0));

    Input::LiftFinger(2);
    Step(2);
    // The base counts from x = 201, where finger 1 rested when the other was lifted: 246 - 201 =
    // 45, half of 90. Counted from 200 it would be 46 / 90 = 0.511, outside the tolerance.
    EXPECT_NEAR(AxisWithThumbAt({246, 200}).x, 0.5f, 0.01f) << "The whole travel is 90 pixels.";
    // The thumb is 300 pixels out, far past the travel, so the axis stops at 1 and the base is
    // pulled along to 501 - 90 = 411. That is where the next line finds zero.
    EXPECT_NEAR(AxisWithThumbAt({501, 200}).x, 1, 0.01f);
    EXPECT_NEAR(AxisWithThumbAt({411, 200}).x, 0, 0.01f) << "The base has trailed the thumb.";
}

TEST_F(PadTest, KeysWorkThePadEvenWhileAButtonIsHeld) {
    // The second member gives Digit2 someone to switch to.
    SpawnHero(CharacterId::Dunmo, {0, 0, -4});
    Input::PressKey(Key::K);
    Step(4);
    Input::PressKey(Key::D);
    RunFor(0.5s);
    EXPECT_TRUE(pad->GetButton("Action2"));
    EXPECT_GT(hero->position().x, 1);

    // K and D are still held here, so the switch has to work with a button and the stick both in
    // use.
    Input::PressKey(Key::Digit2);
    Step(3);
    EXPECT_EQ(squad().selectedPlayer()->characterId, CharacterId::Dunmo);

    // The same key pauses on the first round and resumes on the second, so the key must still be
    // heard while the game is paused.
    for (const bool isPaused : {true, false}) {
        Input::PressKey(Key::Escape);
        Input::ReleaseKey(Key::Escape);
        RunFor(1s);
        EXPECT_EQ(game().isPaused(), isPaused);
    }
}

TEST_F(PadTest, KeysPushTheStickWhereItRestsAndLetItGoAtOnce) {
    const Ref<VirtualJoystick> stick = pad->movementJoystickAdapter.As<VirtualJoystickAdapter>()->virtualJoystick;
    // Read before the key goes down, as the place that the base is later compared with.
    const Vec2 rest = stick->idleHint->Get<UIRect>()->screenCenter();
    const auto base = [&] { return stick->origin->Get<UIRect>()->screenCenter(); };

    Input::PressKey(Key::W);
    Step(3);
    ASSERT_TRUE(stick->isDragging());
    EXPECT_NEAR(Distance(base(), rest), 0, 1) << "The base lands on the stick drawn at rest, not elsewhere.";
    EXPECT_GT(stick->thumb->Get<UIRect>()->screenCenter().y, rest.y + 20);

    Input::ReleaseKey(Key::W);
    // One frame only: a stick that eased back to rest would fail the checks below.
    Step();
    EXPECT_FALSE(stick->isDragging());
    EXPECT_FALSE(stick->origin->isActive());
    EXPECT_TRUE(stick->idleHint->isActive());
    EXPECT_EQ(stick->axis(), Vec2(0));
}

TEST_F(PadTest, EveryBodyHasAPanelAndPanelsAreReused) {
    const auto standard = pad->actionPanelController;
    // The bound is the last type tested: a type numbered after InteractableWeapon is skipped until
    // the bound is moved.
    for (int type = 1; type <= int(VirtualPadType::InteractableWeapon); ++type) {
        pad->ChangeVirtualPad(VirtualPadType(type));
        Step(2);
        ASSERT_EQ(pad->actionPanelController->virtualPadType, VirtualPadType(type));
        Press(1);
        Step();
        EXPECT_TRUE(pad->GetButton("Action1")) << type;
        EXPECT_FALSE(IsShown("OpenGadgets")) << type;
        Release(1);
    }
    pad->ChangeVirtualPad(VirtualPadType::PlayerStandard);
    // The same object must come back after all the other panels were shown, not a new one of the
    // same type.
    EXPECT_EQ(pad->actionPanelController, standard);
    EXPECT_TRUE(IsShown("OpenGadgets"));
}

TEST_F(PadTest, LeavingAMountedWeaponPutsTheSwitchLockBackAsItWas) {
    const auto cannon = Place("Kit/Cannon", {0, 0, 1.3f})->Get<InteractableWeapon>();
    // Both values are needed: a leave that simply cleared the lock would pass with false and fail
    // with true.
    for (const bool wasLocked : {false, true}) {
        portraits->cannotSwitchPlayer = wasLocked;
        RunFor(0.3s);
        Tap(1);
        Step(2);
        ASSERT_TRUE(cannon->isActivated());

        // The first tap mounted the cannon; the same button now works the mounted weapon, whose
        // heat meter shows.
        Tap(1);
        EXPECT_TRUE(IsShown("HeatMeter"));
        TapOn("Leave");
        EXPECT_FALSE(cannon->isActivated());
        EXPECT_EQ(portraits->cannotSwitchPlayer, wasLocked);
        EXPECT_TRUE(movement().canMove && IsShown("Standard"));
    }
}

TEST_F(PadTest, APortraitSwitchesToItsAgentUnlessPausedOrLocked) {
    const auto dunmo = SpawnHero(CharacterId::Dunmo, {3, 0, 0});
    const auto portrait = portraits->GetPlayerStatsPanel(dunmo);
    game().PauseGame();
    TapOn(*portrait);
    game().ResumeGame();
    portraits->cannotSwitchPlayer = true;
    TapOn(*portrait);
    // One check covers both taps: had either switched to Dunmo, a further tap on his own portrait
    // wouldn't have brought the first hero back.
    EXPECT_EQ(squad().selectedPlayer(), hero);

    portraits->cannotSwitchPlayer = false;
    TapOn(*portrait);
    EXPECT_EQ(squad().selectedPlayer(), dunmo);
    EXPECT_EQ(portraits->GetActivePlayerStatsPanel(), portrait);

    // Dunmo is still the selected member when his panel goes, so the portraits must still have an
    // active panel while the squad's choice stays put.
    portraits->RemovePlayerStatsPanel(dunmo);
    EXPECT_EQ(portraits->GetActivePlayerStatsPanel()->object().localScale(), kOne);
    EXPECT_EQ(squad().selectedPlayer(), dunmo) << "Only the squad itself changes the selection.";
}

TEST_F(PadTest, AMemberWhoLeavesAndComesBackKeepsHisKey) {
    const auto dunmo = SpawnHero(CharacterId::Dunmo, {3, 0, 0});
    const auto pirel = SpawnHero(CharacterId::Pirel, {-3, 0, 0});
    const auto keyOf = [&](const Ref<PlayerEntity>& member) {
        return portraits->GetPlayerStatsPanel(member)->button->object().Get<ButtonKeyBinding>()->key;
    };
    // Dunmo rejoins after Pirel each time. Keys dealt by order of arrival would move him off
    // Digit2, and repeating it shows up a key that drifts with each return.
    for (int rejoin = 0; rejoin < 3; ++rejoin) {
        portraits->RemovePlayerStatsPanel(dunmo);
        portraits->AddPlayerStatsPanel(dunmo);
    }
    EXPECT_EQ(keyOf(hero), Key::Digit1);
    EXPECT_EQ(keyOf(dunmo), Key::Digit2);
    EXPECT_EQ(keyOf(pirel), Key::Digit3);
}

TEST_F(PadTest, APortraitShowsHealthAndWarnsOfItsOwnLackOfEnergy) {
    const auto dunmo = SpawnHero(CharacterId::Dunmo, {3, 0, 0});
    const auto portrait = portraits->GetActivePlayerStatsPanel();
    // Draws the meter as text, one sign a slot: 4 hit points out of 6 read "####..".
    const auto slots = [&] {
        std::string shown;
        for (const auto& slot : portrait->hpMeter->slots()) shown += slot->filled() ? '#' : '.';
        return shown;
    };
    hero->SetHp(4);
    Step();
    EXPECT_EQ(slots(), "####..");
    // The member still has 4 hit points, more than the 3 slots left, so the meter shows all of
    // them filled.
    portrait->hpMeter->SetMaxValue(3);
    EXPECT_EQ(slots(), "###");

    // Dunmo isn't the active member, so his lack of energy must not light the warning; the same
    // call for the hero does.
    portraits->DisplayEnergyInsufficientIndicatorForActivePlayer(dunmo);
    EXPECT_FALSE(IsShown("TooLow"));
    portraits->DisplayEnergyInsufficientIndicatorForActivePlayer(hero);
    EXPECT_TRUE(IsShown("TooLow"));
    RunFor(1s);
    EXPECT_FALSE(IsShown("TooLow"));
}

TEST_F(PadTest, APortraitWarnsWhileItsMemberIsNearlyDown) {
    const auto dunmo = SpawnHero(CharacterId::Dunmo, {3, 0, 0});
    const auto warns = [&](const Ref<PlayerEntity>& member) {
        return portraits->GetPlayerStatsPanel(member)->lowHpWarning->isActive();
    };
    // The values sit on both sides of the threshold, 3 without the warning and 2 with it, and end
    // on 5 to show that healing puts it out.
    for (const auto& [hp, shown] : {std::pair{3, false}, {2, true}, {1, true}, {5, false}}) {
        dunmo->SetHp(hp);
        Step();
        EXPECT_EQ(warns(dunmo), shown) << hp << " hit points";
        EXPECT_FALSE(warns(hero));
    }
}

TEST_F(PadTest, TheLeaveButtonTakesADisguiseOff) {
    const auto crate = Place("Parts/CrateDisguise", hero->position())->Get<PlayerEntity>();
    // The crate was placed directly, not put on by the hero, so the link to the one it hides is
    // set by hand before the swap.
    crate->Get<DisguiseIdentity>()->originalPlayerEntity = hero;
    squad().SwapEntity(hero, crate, true);
    Step(3);

    TapOn("Leave");
    EXPECT_EQ(squad().selectedPlayer(), hero);
    EXPECT_EQ(portraits->GetActivePlayerStatsPanel()->playerEntity(), hero);
    EXPECT_TRUE(IsShown("Standard") && IsShown("OpenGadgets"));
}

}  // namespace

}  // namespace kova
