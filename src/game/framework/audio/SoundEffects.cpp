/*
 * Ties occasions such as a click, a toggle, an activation or a change in particle count to the
 * static calls of AudioManager, which choose the source. AudioSettingsBinder instead writes a
 * volume setting straight to its own target.
 */
#include "game/framework/audio/SoundEffects.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Toggle.h"
#include "game/framework/audio/AudioManager.h"

namespace kova {

KOVA_TYPE(AudioSettingsBinder, Component) { KOVA_FIELDS(target, volumeField); }

void AudioSettingsBinder::OnCreate() {
    GameSettingsManager::SettingsFieldUpdatedEvent->Subscribe(this, &AudioSettingsBinder::OnSettingsFieldUpdated);
    // Applies the stored volume at once, without waiting for the setting to change.
    OnSettingsFieldUpdated(volumeField);
}

void AudioSettingsBinder::OnSettingsFieldUpdated(GameSettings::Field field) {
    // The event reports other fields too, so those are passed over.
    if (field == volumeField) target->volume = GameSettingsManager::Get<float>(field);
}

KOVA_TYPE(SoundCue, Component) { KOVA_FIELDS(clip, oneShot); }

void SoundCue::Play() {
    if (oneShot) {
        AudioManager::PlaySoundOneShot(clip);
    } else {
        AudioManager::PlaySound(clip);
    }
}

KOVA_PLAIN_TYPE(PlaySoundOnActivated, SoundCue);
KOVA_PLAIN_TYPE(ButtonClickSound, SoundCue);

void ButtonClickSound::OnCreate() { Get<Button>()->onClick.Subscribe(this, &ButtonClickSound::Play); }

KOVA_TYPE(PlaySoundAtPointOnActivated, Component) { KOVA_FIELDS(clip, delayPlaySound); }

Routine PlaySoundAtPointOnActivated::Play() {
    // The position is read after the wait, so a move made in between counts.
    if (delayPlaySound) co_await NextFrame();
    AudioManager::PlaySoundAtPoint(clip, position());
}

KOVA_TYPE(ToggleValueChangedSound, Component) { KOVA_FIELDS(clipOn, clipOff); }

void ToggleValueChangedSound::OnCreate() {
    Get<Toggle>()->onValueChanged.Subscribe(this,
                                            [this](bool isOn) { AudioManager::PlaySound(isOn ? clipOn : clipOff); });
}

KOVA_TYPE(ParticleAudio, Component) { KOVA_FIELDS(particles, birthSound, deathSound, is3DSound); }

void ParticleAudio::Tick() {
    if (!particles) return;
    const int before = std::exchange(numberOfParticles_, particles->particleCount());
    if (numberOfParticles_ == before) return;

    // Only the net change counts: going from 10 to 7 plays deathSound once, while 3 births and 3
    // deaths in one frame stay silent.
    const Asset<AudioClip>& clip = numberOfParticles_ < before ? deathSound : birthSound;
    if (is3DSound) {
        AudioManager::PlaySoundAtPoint(clip, position());
    } else {
        AudioManager::PlaySoundOneShot(clip);
    }
}

}  // namespace kova
