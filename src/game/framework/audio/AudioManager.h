#pragma once

#include <map>

#include "game/framework/Singleton.h"

namespace kova {

class AudioClip;
class AudioSource;

/// Plays the game's music and sounds. Without an instance, or without a clip, every call is silently ignored.
class AudioManager : public Singleton<AudioManager> {
public:
    static void Describe(TypeBuilder<AudioManager>& type);

    std::vector<Ref<AudioSource>> musicSources;  ///< At least two, for cross-fades to alternate between.
    Ref<AudioSource> soundSource;                ///< For sounds that have no place in the world.
    Ref<AudioSource> soundSourceTemplate;        ///< For those that have one.
    int maxSoundSource = 16;                     ///< More of those at once are dropped.

    Ref<AudioSource> currentMusicSource() const { return musicSources.at(currentMusicSourceIndex_); }

    static float musicVolume();
    static void SetMusicVolume(float volume);
    static Asset<AudioClip> LoadMusicClip(std::string_view clipName);
    static void PlayMusic(const Asset<AudioClip>& musicClip);
    static void PlayMusic();  ///< Resumes.
    static void PauseMusic();
    static void StopMusic();
    /// In real time. A request made during another cross-fade is dropped. With no clip it only fades out.
    static void CrossFadeMusic(const Asset<AudioClip>& musicClip, float duration);
    static void FadeOutMusic(float duration);
    static void ToggleMusic(bool isMute);
    static bool IsMusicMute();
    static void ToggleMusicLoop(bool loop);
    static void SetMusicPitch(float value);
    static void ResetMusicPitch() { SetMusicPitch(1); }

    static float soundVolume();
    static void SetSoundVolume(float volume);
    static void PlaySound(std::string_view soundClipName);
    static void PlaySound(const Asset<AudioClip>& clip);         ///< Cuts the sound before it.
    static void PlaySoundOneShot(const Asset<AudioClip>& clip);  ///< Overlaps it.
    static void PlaySoundAtPoint(const Asset<AudioClip>& clip, Vec3 position);
    static void StopSound();
    static void ToggleSound(bool isMute);
    static bool IsSoundMute();

private:
    static Ref<AudioSource> Music();
    static Ref<AudioSource> Sound();

    void OnCreate() override;
    void Tick() override;
    void OnSceneLoaded();
    Routine CrossFade(Asset<AudioClip> musicClip, float duration);
    Routine FadeOut(float duration);
    Ref<AudioSource> TakeSoundSource();
    void ReturnSoundSource(AudioSource& source);

    std::map<std::string, Asset<AudioClip>, std::less<>> soundClipsDictionary_;
    std::vector<Ref<AudioSource>> activeSoundSources_;
    std::vector<Ref<AudioSource>> soundSourcePool_;
    std::size_t currentMusicSourceIndex_ = 0;
    bool isCrossfadingMusic_ = false;
};

}  // namespace kova
