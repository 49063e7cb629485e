#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/events/framework/DialogPanelController.h"
#include "game/framework/relays/CollisionMessageRelay.h"
#include "game/level/switching/Door.h"
#include "game/ui/hud/CountdownTimer.h"
#include "game/ui/hud/GameOverViewController.h"
#include "support/game/HudTest.h"

namespace kova {

/// A level in play for story scripts: dialogs read through with a finger, characters put in place, and the run lost
/// and taken up again.
class StoryTest : public HudTest {
public:
    using HudTest::HudTest;

    const Ref<DialogPanelController> dialog = hud().dialogPanelController;

    /// Waits for a dialog and reads it to its end.
    [[nodiscard]] bool ReadThrough() {
        if (!Opens(dialog) || !RunUntil([&] {
                if (IsShown("ReadOn")) TapOn("ReadOn");
                return dialog->viewState() == ViewState::Closed;
            }))
            return false;
        Step(2);
        return true;
    }

    /// Where a character's middle goes, above a place on the floor.
    static Ref<SceneObject> Point(Vec3 place) {
        const Ref<SceneObject> point = SceneObject::Create("Point");
        point->SetPosition(place + kUp * kCenterHeight);
        return point;
    }

    /// A walker to take a character over, idle until a script activates it.
    Ref<NPCPlayerBehaviour_Seek> WalkerFor(const Ref<PlayerEntity>& character) {
        const auto walker = Place("Kit/SquadMate", {20, 0, 20})->Get<NPCPlayerBehaviour_Seek>();
        walker->agent = character->playerCharacterController();
        walker->activateOnStart = false;
        walker->attachToAgent = false;
        return walker;
    }

    Ref<CollisionMessageRelay> Relay(Vec3 center) { return PlaceZone(center, {3, 4, 3})->Add<CollisionMessageRelay>(); }

    static Ref<Door> PlaceDoor(Vec3 position, Ref<SceneObject> parent = {}) {
        const Ref<GenericDoor> door =
            Instantiate(LoadTemplate("Kit/SlidingDoor"), {.parent = parent, .position = position})
                ->GetInChildren<GenericDoor>(Inactive::Include);
        door->playDoorOpenEvent = false;
        return door;
    }

    /// Walks nowhere: puts a character's feet at a place and lets the zones notice.
    void Put(const Ref<PlayerEntity>& character, Vec3 place) {
        character->object().SetPose(place + kUp * (kCenterHeight + 0.01f), kIdentity);
        character->characterController->Stop();
        Step(8);
    }

    static bool IsNear(const Ref<PlayerEntity>& character, const Ref<SceneObject>& point) {
        return Length(Flat(character->position() - point->position())) < 0.3f;
    }

    /// Loses the level, and takes the lose view's offer of a revival, as a free one after a video.
    [[nodiscard]] bool LoseAndRevive() {
        game().GameOver();
        const Ref<RevivalViewController> offer = Scenes::Find<RevivalViewController>();
        if (!offer || !Opens(offer)) return false;
        offer->MakeDecision(true, false);
        return RunUntil([] { return game().gameState() == GameState::Ready; });
    }

    float Countdown() const { return hud().countdownTimer->countdown(); }

    /// Takes the first of two pickups that the HUD counts as "taken/all" twice within one step, as when two colliders
    /// of one hero enter it together: it counts once, in the tally and on the HUD.
    template <class Pickup>
    static void TakeTwiceInOneStep(Pickup& first, const std::function<int()>& taken,
                                   const std::function<std::string()>& shown) {
        EXPECT_EQ(shown(), "0/2");
        first.Collect();
        first.Collect();
        EXPECT_EQ(taken(), 1);
        EXPECT_EQ(shown(), "1/2");
    }
};

}  // namespace kova
