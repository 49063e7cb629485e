/*
 * Plays the story beats of the tower levels, each as a coroutine that locks the controls before
 * its first wait. Scenes in mid-level give the controls back at the end, while the ending scenes
 * call Win with them still locked. Camera moves that are awaited hold the script until they
 * finish, and the camera is then returned to a squad member.
 */
#include "game/events/story/world3/Tower.h"

#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/level/switching/Gates.h"

namespace kova {

KOVA_TYPE(Event_World_3_Level_13_Trapped, GameEventObject) {
    KOVA_FIELDS(cameraShake, eGate, moveSerrinHere, doorToOpen);
}

KOVA_TYPE(Event_World_3_Level_14_SteamOff, GameEventObject) { KOVA_FIELDS(steamLooker); }

KOVA_PLAIN_TYPE(Event_World_3_Level_15_Ending, GameEventObject);

KOVA_TYPE(Event_World_3_Level_18_Ending, GameEventObject) { KOVA_FIELDS(endingCameraZoomOutDistance); }

KOVA_PLAIN_TYPE(Event_World_3_Level_20_Win, GameEventObject);

KOVA_TYPE(Event_World_3_Level_21_Poison1, GameEventObject) { KOVA_FIELDS(poisonGasZone); }

KOVA_TYPE(Event_World_3_Level_21_Poison2, GameEventObject) {
    KOVA_FIELDS(poisonGasZone, cameraFixer, mainCamera, openDoor);
}

Routine Event_World_3_Level_13_Trapped::Play() {
    LockControls();
    eGate->SetIsOpened(false);
    const Ref<PlayerCharactersManager> squad = PlayerCharactersManager::instance();
    const Ref<PlayerEntity> tavro = squad->GetPlayer(CharacterId::Tavro);
    const Ref<PlayerEntity> serrin = squad->GetPlayer(CharacterId::Serrin);
    co_await Seconds(1.5);

    Face(*tavro, serrin);
    co_await Say(std::string(DialogTrapped));
    CameraFollows(serrin);
    co_await Seconds(0.5);
    cameraShake->Shake();
    co_await Say(std::string(DialogTrapped2));

    // Serrin leaves the squad, but the local reference keeps hold of her, so the same entity can
    // be moved, shown and added again below.
    squad->RemovePlayer(serrin);
    CameraFollows(tavro);
    UnlockControls();
    // The controls are free during this wait: it is the stretch that Tavro plays alone.
    co_await Seconds(3.5);

    // She is placed before the gate lifts and before the camera turns to her, so the jump is not
    // what the camera is following.
    serrin->object().SetPose(moveSerrinHere->position(), moveSerrinHere->rotation());
    doorToOpen->SetIsOpened(true);
    eGate->SetIsOpened(true);
    LockControls();
    co_await Seconds(1);
    CameraFollows(serrin);
    co_await Seconds(0.5);
    co_await Say(std::string(DialogTrapped3));

    CameraFollows(tavro);
    // Added back before the controls are unlocked, so the player never resumes without her.
    squad->AddPlayer(serrin);
    co_await Seconds(0.5);
    UnlockControls();
}

Routine Event_World_3_Level_14_SteamOff::Play() {
    LockControls();
    co_await Seconds(0.5);
    co_await CameraFocusAt(steamLooker, 1.5f);
    co_await Seconds(1);
    CameraTargetSelectedPlayer();
    UnlockControls();
}

Routine Event_World_3_Level_15_Ending::Play() {
    LockControls();
    co_await Seconds(0.5);
    co_await Say(std::string(DialogEnding));
    Win();
}

Routine Event_World_3_Level_18_Ending::Play() {
    LockControls();
    co_await Seconds(0.5);
    co_await Say(std::string(DialogEnding));
    // Assigned directly, where the penthouse fight uses ChangeDistance with an easing time, so the
    // view jumps. The 0.3 seconds that follow are all the player sees of it before the win.
    MainCameraController::instance()->distance = endingCameraZoomOutDistance;
    co_await Seconds(0.3);
    Win();
}

Routine Event_World_3_Level_20_Win::Play() {
    LockControls();
    co_await Seconds(0.1);
    Win();
}

Routine Event_World_3_Level_21_Poison1::Play() {
    LockControls();
    co_await Seconds(0.5);
    co_await Say(std::string(DialogKalder));
    co_await Seconds(0.5);
    co_await CameraFocusAt(poisonGasZone, 1);
    co_await Seconds(1);
    co_await Say(std::string(DialogKalder1));
    co_await Seconds(1);
    CameraTargetSelectedPlayer();
    UnlockControls();
}

Routine Event_World_3_Level_21_Poison2::Play() {
    LockControls();
    co_await Seconds(1.2);

    // The camera's pose has to be copied before the first focus move, since that move changes it.
    // The fixer then serves as the target that brings the view back.
    cameraFixer->SetPosition(mainCamera->localPosition());
    cameraFixer->SetRotation(mainCamera->localRotation());
    cameraFixer->SetLocalScale(mainCamera->localScale());
    co_await CameraFocusAt(poisonGasZone, 1);
    co_await Say(std::string(DialogKalder2));
    co_await CameraFocusAt(cameraFixer, 1);
    CameraTargetSelectedPlayer();
    co_await Seconds(1);

    // The door opens once the camera has been returned to the player, and half a second before the
    // controls are.
    openDoor->SetIsOpened(true);
    co_await Seconds(0.5);
    UnlockControls();
}

}  // namespace kova
