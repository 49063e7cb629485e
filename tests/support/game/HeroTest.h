#pragma once

#include "game/data/run/GameManager.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/framework/ProjectConstants.h"
#include "support/EngineTest.h"

namespace kova {

/// A level that is being played, with a new player's save: a floor at height 0 that reaches 30 units each way, and a
/// camera that looks along +Z. Heroes come from the shipped templates, and are driven by fingers on the pad.
class HeroTest : public EngineTest {
public:
    /// Heroes and dummies are placed by their feet, and have their origin this much higher.
    static constexpr float kCenterHeight = 0.75f;

    explicit HeroTest(std::string_view scene = "TestRoom");

    /// Adds a character to the squad, facing +Z, and lets it land. The first one becomes `hero`, and is played.
    Ref<PlayerEntity> SpawnHero(CharacterId character = CharacterId::Tavro, Vec3 position = {});
    Ref<PlayerEntity> SpawnHero(std::string_view templatePath, Vec3 position = {});

    /// A solid box between two corners.
    Ref<SceneObject> PlaceBlock(Vec3 min, Vec3 max, int layer = ProjectConstants::Layers::GROUND);
    void RemoveFloor();
    /// An invisible box that reports who is inside.
    Ref<SceneObject> PlaceZone(Vec3 center, Vec3 size, int layer = ProjectConstants::Layers::TRIGGER);
    /// An enemy that just stands there and can be aimed at: 10 hit points, no defense.
    Ref<Entity> PlaceDummy(Vec3 position);
    /// Trades the camera for another of the rigs.
    Ref<MainCameraController> UseCamera(std::string_view templatePath);

    // The pad. Each has been felt by the game when it returns. Buttons are 1 for the weapon, 2 to 4 for the gadgets.
    void PushStick(Vec2 direction);  ///< Up is +Z.
    void ReleaseStick();
    void Press(int button);
    void Drag(int button, Vec2 pixels);  ///< From where it was pressed.
    void Release(int button);
    void Tap(int button);

    /// Steers the selected player straight to a place, and says whether it got there in time.
    [[nodiscard]] bool WalkTo(Vec3 place, Duration limit = 10s);

    static GameManager& game() { return *GameManager::instance(); }
    static PlayerCharactersManager& squad() { return *PlayerCharactersManager::instance(); }
    static MainCameraController& camera() { return *MainCameraController::instance(); }
    EntityCharacterController& movement() const { return *hero->characterController; }
    EntityActionController& actions() const { return *hero->actionController; }

    Vec3 feet() const { return movement().groundCheckOrigin->position(); }
    /// Where a point shows, as a share of the view.
    static Vec2 OnScreen(Vec3 point);
    /// The same in the rig's own framing: the HUD's lens shift slides the whole picture, and the rig knows nothing of
    /// it.
    static Vec2 InRigsFrame(Vec3 point);
    /// Deals the hero a blow that no defence stops, lets it settle, and tells how much health it took.
    int HealthLostTo(int damage) {
        const int before = hero->hp();
        hero->ApplyDamage({.amount = damage, .breakDefense = true});
        RunFor(0.4s);
        return before - hero->hp();
    }

    Ref<PlayerEntity> hero;

private:
    Ref<PlayerEntity> Enlist(const Ref<SceneObject>& original, Vec3 position);
};

}  // namespace kova
