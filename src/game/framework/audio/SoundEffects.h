// Components that play a sound on some common occasion, or follow the player's volume.
#pragma once

#include "engine/scene/Component.h"
#include "game/framework/settings/GameSettings.h"

namespace kova {

class AudioClip;
class AudioSource;
class ParticleSystem;

/// Keeps a source at one of the two volume settings.
class AudioSettingsBinder : public Component {
public:
    static void Describe(TypeBuilder<AudioSettingsBinder>& type);

    Ref<AudioSource> target;
    GameSettings::Field volumeField = GameSettings::Field::MusicVolume;

private:
    void OnCreate() override;
    void OnSettingsFieldUpdated(GameSettings::Field field);
};

/// The base of those that play one clip which has no place in the world.
class SoundCue : public Component {
public:
    static void Describe(TypeBuilder<SoundCue>& type);

    Asset<AudioClip> clip;
    bool oneShot = true;  ///< Overlaps the sound before it, in place of cutting it.

protected:
    void Play();
};

/// For the button on its object.
class ButtonClickSound : public SoundCue {
private:
    void OnCreate() override;
};

class PlaySoundOnActivated : public SoundCue {
private:
    void OnActivated() override { Play(); }
};

class PlaySoundAtPointOnActivated : public Component {
public:
    static void Describe(TypeBuilder<PlaySoundAtPointOnActivated>& type);

    Asset<AudioClip> clip;
    bool delayPlaySound = true;  ///< By a frame, for an object that is moved right after it is activated.

private:
    void OnActivated() override { Start(Play()); }
    Routine Play();
};

/// For the toggle on its object.
class ToggleValueChangedSound : public Component {
public:
    static void Describe(TypeBuilder<ToggleValueChangedSound>& type);

    Asset<AudioClip> clipOn;
    Asset<AudioClip> clipOff;

private:
    void OnCreate() override;
};

/// Plays a sound in each frame in which a system has more particles than before, or fewer.
class ParticleAudio : public Component {
public:
    static void Describe(TypeBuilder<ParticleAudio>& type);

    Ref<ParticleSystem> particles;
    Asset<AudioClip> birthSound;
    Asset<AudioClip> deathSound;
    bool is3DSound = true;

private:
    void Tick() override;

    int numberOfParticles_ = 0;
};

}  // namespace kova
