#pragma once

#include "engine/Engine.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Pool.h"
#include "game/data/run/RunState.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"

namespace kova {

/// Alert enemies of every family in the test room, chasing, striking and shooting a hero who runs laps round it and
/// whom nothing can kill. Those that blow themselves up come back where they started, so the count holds. The engine
/// must be up, with the tests' content mounted.
class EnemyCrowd {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// One of every family of enemy, taken in turn. A new family joins the mix with a line here.
    static constexpr const char* kMix[] = {
        "Enemies/CodeSoldier_Baton",       //
        "Enemies/CodeDroid",               //
        "Enemies/CodeBot",                 //
        "Enemies/CodeDrone",               //
        "Enemies/CodeDroneAir",            //
        "Enemies/CodeDroneKiller",         //
        "Enemies/CodeLightWheeler",        //
        "Enemies/CodeFlameWheeler",        //
        "Enemies/CodeQuadrupedalTank",     //
        "Enemies/CodePod",                 //
        "Enemies/CodeTwinLaserTurret",     //
        "Enemies/CodeSoldier_Blaster",     //
        "Enemies/CodeSoldier_MachineGun",  //
        "Enemies/CodeSoldier_Shield",      //
        "Enemies/CodeHeavyDroid",          //
        "Enemies/CodeMagneticDroid",       //
        "Enemies/CodeMercenary_Staff",     //
        "Enemies/CodeMercenary_Hammer",    //
        "Enemies/CodeAssaultWalker",       //
        "Enemies/CodeSpinnerGun",          //
        "Enemies/CodeSpinnerLaser",        //
        "Enemies/CodeHammerHead",          //
    };

    /// The floor each enemy has to itself, about as crowded as a fight in a level gets.
    static constexpr float kRoomPerEnemy = 20;

    explicit EnemyCrowd(int count) : enemies(std::size_t(count)) {
        Scenes::Load("TestEnemyRoom");
        while (!IsLevelBeingPlayed()) Engine::RunFrame(kFrame);

        const float side = 2 * Length(PlaceOf(count)) + 8;
        if (const Ref<SceneObject> floor = Scenes::FindNamed("Floor"); floor && floor->localScale().x < side) {
            floor->SetLocalScale({side, 1, side});
            Navigation::current()->Rebuild();
        }

        hero = PlayerSpawner::SpawnPlayer(CharacterId::Tavro, kZero, kIdentity, {.applySpawnPositionOffset = true});
        PlayerCharactersManager::instance()->SwitchPlayer(hero);
        hero->infiniteHp = true;
        hero->characterController->shouldProcessInput = false;

        for (const char* kind : kMix) {
            kinds_.push_back(LoadTemplate<GenericEnemy>(kind));
            Pool::Create(kinds_.back()->object(), (count + int(std::size(kMix)) - 1) / int(std::size(kMix)));
        }
    }

    /// Steers the hero along its lap, sends out again whoever has gone, and runs a frame.
    void RunFrame() {
        const Vec3 goal = Euler(0, float(Time::now()) * 20, 0) * kForward * 10.f;
        hero->characterController->SetPlanarMovementDirection(Normalized(Flat(goal - hero->position())));
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            Ref<GenericEnemy>& enemy = enemies[i];
            if (!enemy || !enemy->object().isActiveInScene()) {
                enemy = Pool::Spawn(kinds_[i % kinds_.size()], PlaceOf(int(i)));
                ++sentOut;
            }
            if (!enemy->currentTarget) enemy->SetCurrentTarget(hero);
        }
        Engine::RunFrame(kFrame);
    }

    /// A sunflower spiral, which spreads any number of places evenly over a disc.
    static Vec3 PlaceOf(int i) {
        const float radius = 4 + std::sqrt(kRoomPerEnemy * float(i) / kPi);
        return Euler(0, 137.5f * float(i), 0) * kForward * radius + kUp;
    }

    Ref<PlayerEntity> hero;
    std::vector<Ref<GenericEnemy>> enemies;  ///< As last sent out, each in its place of the spiral.
    int sentOut = 0;                         ///< The first time and every time since.

private:
    std::vector<Ref<GenericEnemy>> kinds_;
};

}  // namespace kova
