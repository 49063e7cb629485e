/*
 * Plays a level from a test by simulated fingers. The constructor steps the engine until play has
 * begun, both ways to spawn a hero end in Enlist, and the pad's methods move a finger and then
 * step, so that the game reads it. The thumb and the buttons have fingers of their own, which lets
 * a test hold several down at once.
 */
#include "support/game/HeroTest.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRect.h"
#include "game/data/design/PlayerInfoManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/events/framework/GameEventManager.h"
#include "game/ui/pad/VirtualJoystick.h"
#include "game/ui/pad/VirtualPadController.h"

namespace kova {
namespace {

// The other fingers bear the numbers of their buttons.
constexpr int kThumb = 10;

Vec2 PlaceOfButton(int button) {
    for (const auto& candidate : VirtualPadController::instance()->actionPanelController->buttons) {
        if (candidate->buttonName == fmt::format("Action{}", button)) return candidate->Get<UIRect>()->screenCenter();
    }
    throw std::out_of_range("The pad has no such button.");
}

}  // namespace

HeroTest::HeroTest(std::string_view scene) {
    LoadScene(scene);
    // Both must hold, so that the events a level opens with are over before a test acts.
    const auto isPlaying = [] {
        return game().gameState() == GameState::Started && !GameEventManager::instance()->isProcessingEvent();
    };
    EXPECT_TRUE(RunUntil(isPlaying)) << "The level never started.";
    hero = squad().selectedPlayer();
}

Ref<PlayerEntity> HeroTest::SpawnHero(CharacterId character, Vec3 position) {
    return Enlist(PlayerInfoManager::LoadPlayerTemplate(character), position);
}

Ref<PlayerEntity> HeroTest::SpawnHero(std::string_view templatePath, Vec3 position) {
    return Enlist(LoadTemplate(templatePath), position);
}

Ref<PlayerEntity> HeroTest::Enlist(const Ref<SceneObject>& original, Vec3 position) {
    // Taken before the spawn, so that an empty squad gives 0 and the next character gets 1.
    const int order = int(squad().allPlayers().size());
    const auto player = PlayerSpawner::SpawnPlayer(original->Get<PlayerEntity>(), position, kIdentity,
                                                   {.order = order, .applySpawnPositionOffset = true});
    if (!hero) {
        hero = player;
        squad().SwitchPlayer(hero);
        camera().SnapToTarget();
    }
    Step(3);
    return player;
}

Vec2 HeroTest::OnScreen(Vec3 point) { return MainCameraController::mainCamera()->WorldToViewport(point); }

Vec2 HeroTest::InRigsFrame(Vec3 point) { return OnScreen(point) - MainCameraController::mainCamera()->lensShift; }

Ref<SceneObject> HeroTest::PlaceBlock(Vec3 min, Vec3 max, int layer) {
    // Corners (0, 0, 0) and (2, 1, 4) give the centre (1, 0.5, 2) and the scale (2, 1, 4). `min`
    // has to be the lower corner on each axis, or the scale turns negative.
    const Ref<SceneObject> block = Place("Tests/Block", (min + max) / 2.f);
    block->SetLocalScale(max - min);
    block->SetLayer(layer);
    return block;
}

void HeroTest::RemoveFloor() {
    for (const Ref<SceneObject>& root : Scenes::roots()) {
        if (root->name() == "Floor") root->SetActive(false);
    }
}

Ref<SceneObject> HeroTest::PlaceZone(Vec3 center, Vec3 size, int layer) {
    const auto box = Place<BoxCollider>(center, [&](BoxCollider& zone) {
        zone.SetIsTrigger(true);
        zone.SetSize(size);
        zone.object().SetLayer(layer);
    });
    return box->object();
}

Ref<Entity> HeroTest::PlaceDummy(Vec3 position) {
    return Place("Tests/Dummy", position + kUp * kCenterHeight)->Get<Entity>();
}

Ref<MainCameraController> HeroTest::UseCamera(std::string_view templatePath) {
    // Read before the old rig is destroyed. The step then puts a frame between its end and the
    // start of the new one.
    const Ref<SceneObject> target = camera().target;
    camera().object().Destroy();
    Step();

    const auto rig = Instantiate(LoadTemplate<MainCameraController>(templatePath));
    rig->SetTarget(target);
    return rig;
}

// The finger stays down until ReleaseStick, so pushes can follow one another. `controlRange` is a
// percentage of the screen's height: at 10 and 1000 pixels, a full push lies 100 pixels from rest.
void HeroTest::PushStick(Vec2 direction) {
    const Ref<VirtualJoystick> stick = Scenes::Find<VirtualJoystick>();
    const Vec2 rest = stick->boundsInViewport.center() * Screen::size();
    if (!stick->isDragging()) {
        Input::PressFinger(kThumb, rest);
        Step();
    }
    // Within the knob's travel, so that the base stays where it is.
    Input::MoveFinger(kThumb, rest + ClampLength(direction, 1) * stick->controlRange / 100.f * float(Screen::height()));
    Step(2);
}

void HeroTest::ReleaseStick() {
    Input::LiftFinger(kThumb);
    Step(2);
}

void HeroTest::Press(int button) {
    Input::PressFinger(button, PlaceOfButton(button));
    Step();
}

void HeroTest::Drag(int button, Vec2 pixels) {
    // Measured from the button's centre and not from the finger's last place: two drags by 10
    // pixels leave it 10 away, not 20.
    Input::MoveFinger(button, PlaceOfButton(button) + pixels);
    Step();
}

void HeroTest::Release(int button) {
    Input::LiftFinger(button);
    Step();
}

void HeroTest::Tap(int button) {
    Press(button);
    Release(button);
}

// Heads straight for the place and knows no way round a wall, which ends in false at the limit.
bool HeroTest::WalkTo(Vec3 place, Duration limit) {
    constexpr float kNear = 0.35f;
    const double deadline = Time::unscaledNow() + limit.count();
    // Worked out afresh at each call, as the player moves. Height doesn't count.
    const auto way = [&] { return Flat(place - squad().selectedPlayer()->position()); };

    while (Length(way()) > kNear && Time::unscaledNow() < deadline) PushStick(Normalized(Vec2(way().x, way().z)));
    // Judged before the stick is let go, since ReleaseStick runs further frames in which the
    // player may still move.
    const bool hasArrived = Length(way()) <= kNear;
    ReleaseStick();
    return hasArrived;
}

}  // namespace kova
