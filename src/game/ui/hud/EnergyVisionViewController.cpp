/*
 * Switches a gadget's overlay on and off with a sound for each, and while it ticks compares the
 * current player's energy with the threshold to drive the animator's warning.
 */
#include "game/ui/hud/EnergyVisionViewController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/framework/audio/AudioManager.h"

namespace kova {

KOVA_TYPE(EnergyVisionViewController, Component) {
    KOVA_FIELDS(animator, lowEnergyThreshold, activateSound, deactivateSound);
}

KOVA_PLAIN_TYPE(ScanraViewController, EnergyVisionViewController);
KOVA_PLAIN_TYPE(InvisibleViewController, EnergyVisionViewController);
KOVA_PLAIN_TYPE(SniperViewController, EnergyVisionViewController);

void EnergyVisionViewController::ToggleActive(bool active) {
    object().SetActive(active);
    AudioManager::PlaySoundOneShot(active ? activateSound : deactivateSound);
    if (!active) return;

    SetLowEnergy(false);
    if (animator) animator->Play("Activate");
}

void EnergyVisionViewController::SetLowEnergy(bool lowEnergy) {
    // The exchange stores the new state and returns the old, so the animator hears only of
    // changes. With a threshold of 2, going from 2.5 to 1.5 sets the flag once, and further ticks
    // below 2 do nothing.
    if (std::exchange(lowEnergy_, lowEnergy) != lowEnergy && animator) animator->SetBool("lowEnergy", lowEnergy);
}

void EnergyVisionViewController::Tick() {
    if (const auto player = PlayerCharactersManager::CurrentPlayer())
        SetLowEnergy(player->energy() < lowEnergyThreshold);
}

}  // namespace kova
