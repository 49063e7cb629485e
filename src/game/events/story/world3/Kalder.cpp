/*
 * Plays the scenes in which the squad changes hands: one hero is trapped and swapped for another,
 * a switch frees him, and later the second hero departs. Being present in the level and being in
 * the squad are handled apart: the departure scene only hides Kalder's object, and RemoveKalder
 * takes him out through PlayerCharactersManager. The departure scene also reaches into the window
 * event and turns it off.
 */
#include "game/events/story/world3/Kalder.h"

#include "engine/audio/AudioClip.h"
#include "game/bosses/grax/Enemy_Grax_BossMode.h"
#include "game/data/save/GameDataManager.h"
#include "game/enemies/spawning/EnemyWavesSpawner.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/framework/audio/AudioManager.h"
#include "game/gadgets/projectiles/Grenade.h"
#include "game/level/movers/MovingPlatform.h"
#include "game/level/switching/Door.h"

namespace kova {

KOVA_TYPE(Event_World_3_Level_1_Trap, GameEventObject) {
    KOVA_FIELDS(trapBarrier, playerSpawner_Kalder, kalderDebutMusic, kalderBGM, enemyWavesSpawner);
}

KOVA_TYPE(Event_World_3_Level_1_TrapSwitchActivated, GameEventObject) {
    KOVA_FIELDS(movingPlatform, movingPlatformFocusPoint, trapBarrier);
}

KOVA_PLAIN_TYPE(Event_World_3_Level_5_Noise, GameEventObject);

KOVA_TYPE(Event_World_3_Level_5_Window, GameEventObject) { KOVA_FIELDS(lookObject); }

KOVA_TYPE(Event_World_3_Level_5_Kalder, GameEventObject) { KOVA_FIELDS(grax, grenade, doorTrigger, windowEvent); }

KOVA_PLAIN_TYPE(Event_World_3_Level_5_RemoveKalder, GameEventObject);

Routine Event_World_3_Level_1_Trap::Play() {
    LockControls();
    co_await Seconds(0.5);

    trapBarrier->SetActive(true);
    // Held in a local because the selection changes further down, and this same hero must be
    // removed and protected after it.
    const Ref<PlayerEntity> tavro = Player();
    AlertOver(tavro);
    AudioManager::StopMusic();
    const Ref<PlayerEntity> kalder = playerSpawner_Kalder->playerEntity();
    kalder->object().SetActive(true);
    InitializeKalderGadgets(*kalder);
    co_await Seconds(2);

    co_await Say(std::string(DialogTavroTrapped));
    co_await Seconds(1);

    ChangeBackgroundMusic(kalderDebutMusic);
    // Started without waiting, so the dialogue and the swap go on while the debut clip plays.
    Start(DelayPlayKalderBGM());
    CameraFollows(kalder);
    Face(*tavro, kalder);
    co_await Say(std::string(DialogKalderAppear));

    const Ref<PlayerCharactersManager> squad = PlayerCharactersManager::instance();
    // Order matters: Kalder joins before he is selected, and Tavro is dropped only when he is no
    // longer the selected one.
    squad->AddPlayer(kalder);
    squad->SwitchPlayer(kalder);
    squad->RemovePlayer(tavro);
    tavro->infiniteHp = true;
    enemyWavesSpawner->Trigger();
    UnlockControls();
}

void Event_World_3_Level_1_Trap::InitializeKalderGadgets(PlayerEntity& playerKalder) {
    GiveGadgetOnce(playerKalder, GadgetId::DashSuit, 0);
}

Routine Event_World_3_Level_1_Trap::DelayPlayKalderBGM() {
    // With a debut clip of 12 seconds the background music follows 12 seconds later, whether or
    // not the dialogue is over; with no clip the wait is zero.
    co_await Seconds(kalderDebutMusic ? kalderDebutMusic->length() : 0);
    ChangeBackgroundMusic(kalderBGM);
}

Routine Event_World_3_Level_1_TrapSwitchActivated::Play() {
    LockControls();
    co_await Seconds(1);
    co_await CameraFocusAt(movingPlatformFocusPoint, 1);

    trapBarrier->SetActive(false);
    co_await Seconds(1);
    co_await Say(std::string(DialogRescued));
    co_await Seconds(0.5);

    movingPlatform->SetIsActivated(true);
    movingPlatform->canMove = true;
    co_await Seconds(2);
    CameraTargetSelectedPlayer();
    co_await Seconds(1);
    // The controls are not handed back: the scene runs on into the win.
    Win();
}

Routine Event_World_3_Level_5_Noise::Play() {
    LockControls();
    co_await Say(std::string(DialogNoise));
    UnlockControls();
}

Routine Event_World_3_Level_5_Window::Play() {
    LockControls();
    co_await Say(std::string(DialogWindow));
    PlayerFaces(lookObject);
    UnlockControls();
}

Routine Event_World_3_Level_5_Kalder::Play() {
    LockControls();
    co_await Seconds(0.5);

    const Ref<PlayerEntity> hero = Player();
    AlertOver(hero);
    AudioManager::StopMusic();
    // Used below without a test, so this scene must play while the squad still has Kalder, before
    // RemoveKalder.
    const Ref<PlayerEntity> kalder = PlayerCharactersManager::instance()->GetPlayer(CharacterId::Kalder);
    grax->object().SetActive(true);
    // With no detection range he takes no target while the dialogue runs.
    grax->SetTargetDetectionRange(0);
    CameraFollows(kalder);
    co_await Seconds(1);

    co_await Say(std::string(DialogKalder));
    co_await Seconds(0.7);
    // Set before the grenade comes on, so its blast can't bring him down.
    grax->infiniteHp = true;
    grenade->object().SetActive(true);
    co_await Seconds(0.2);
    AlertOver(kalder);
    co_await Seconds(2);

    co_await Say(std::string(DialogKalder2));
    Face(*kalder, hero);
    co_await Seconds(0.5);
    co_await Say(std::string(DialogKalder3));
    CameraFollows(hero);
    co_await Seconds(1);

    co_await Say(std::string(DialogKalder4));
    // He slips off after Grax: his body shows the puff it leaves a level with, rather than blinking out.
    kalder->ShowDestructionEffect();
    kalder->object().SetActive(false);
    doorTrigger->object().SetActive(true);
    // A window already seen has ended and gone; one not yet seen must not be shown after its figure has left.
    if (windowEvent) windowEvent->object().SetActive(false);
    AudioManager::PlayMusic();
    UnlockControls();
}

Routine Event_World_3_Level_5_RemoveKalder::Play() {
    const Ref<PlayerCharactersManager> squad = PlayerCharactersManager::instance();
    // The lookup can come back empty, in which case the squad is left as it is.
    if (const Ref<PlayerEntity> kalder = squad->GetSelectablePlayer(CharacterId::Kalder)) squad->RemovePlayer(kalder);
    // Nothing here waits, so co_return is what makes this function a coroutine that can return a
    // Routine.
    co_return;
}

}  // namespace kova
