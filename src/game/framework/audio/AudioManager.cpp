/*
 * Routes static calls for music and sounds to the sources of one persistent instance. Music plays
 * on the source at currentMusicSourceIndex_, which a cross-fade to a clip moves on, so volume and
 * pitch are set on all music sources while play, pause, mute and loop reach just the current one.
 * Sounds without a position share soundSource and cut or overlap one another there. Positioned
 * sounds take a source from a pool, and Tick gives it back once it has stopped playing.
 */
#include "game/framework/audio/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Control.h"

namespace kova {

KOVA_TYPE(AudioManager, Component) { KOVA_FIELDS(musicSources, soundSource, soundSourceTemplate, maxSoundSource); }

void AudioManager::OnCreate() {
    // A copy brought along by a later scene has destroyed its object by now, so it must leave
    // before it subscribes to anything.
    if (!BecomePersistent()) return;

    object().SetParent(nullptr);
    Scenes::LoadedEvent().Subscribe(this, &AudioManager::OnSceneLoaded);
    Control::SoundEvent->Subscribe(this, &PlaySoundOneShot);
}

// The name cache lasts for one scene: afterwards PlaySound loads a name through Resources again.
void AudioManager::OnSceneLoaded() {
    soundSource->clip = nullptr;
    soundClipsDictionary_.clear();
}

Ref<AudioSource> AudioManager::Music() {
    const Ref<AudioManager> manager = instance();
    return manager ? manager->currentMusicSource() : nullptr;
}

Ref<AudioSource> AudioManager::Sound() {
    const Ref<AudioManager> manager = instance();
    return manager ? manager->soundSource : nullptr;
}

float AudioManager::musicVolume() { return Music() ? Music()->volume : 0; }

void AudioManager::SetMusicVolume(float volume) {
    if (!instance()) return;
    for (const auto& source : instance()->musicSources) source->volume = Clamp01(volume);
}

void AudioManager::SetMusicPitch(float value) {
    if (!instance()) return;
    for (const auto& source : instance()->musicSources) source->pitch = value;
}

Asset<AudioClip> AudioManager::LoadMusicClip(std::string_view clipName) {
    Asset<AudioClip> clip = Resources::Load<AudioClip>(clipName);
    if (!clip) Log::Error("Cannot load the music clip named {}", clipName);
    return clip;
}

void AudioManager::PlayMusic(const Asset<AudioClip>& musicClip) {
    const Ref<AudioSource> source = Music();
    if (!source || !musicClip) return;

    // The same clip is restarted and so must not be released; a different one is released while
    // the source still refers to it.
    if (source->clip && source->clip != musicClip) Resources::Release(source->clip);
    source->Stop();
    source->clip = musicClip;
    source->Play();
}

void AudioManager::PlayMusic() {
    if (const auto source = Music(); source && !source->isPlaying()) source->Play();
}

void AudioManager::PauseMusic() {
    if (const auto source = Music()) source->Pause();
}

void AudioManager::StopMusic() {
    if (const auto source = Music()) source->Stop();
}

void AudioManager::ToggleMusic(bool isMute) {
    if (const auto source = Music()) source->mute = isMute;
}

bool AudioManager::IsMusicMute() { return Music() && Music()->mute; }

void AudioManager::ToggleMusicLoop(bool loop) {
    if (const auto source = Music()) source->loop = loop;
}

void AudioManager::CrossFadeMusic(const Asset<AudioClip>& musicClip, float duration) {
    const Ref<AudioSource> source = Music();
    if (!source) return;

    // With no clip on the current source there is nothing to fade from, so the new one starts at
    // once and the duration is ignored. Asking for the clip already set changes nothing, so its
    // track runs on.
    if (!source->clip) return PlayMusic(musicClip);
    if (source->clip != musicClip) instance()->Start(instance()->CrossFade(musicClip, duration));
}

Routine AudioManager::CrossFade(Asset<AudioClip> musicClip, float duration) {
    // Tests and raises the flag in one step; it stays up until the last line, after both volumes
    // have settled.
    if (std::exchange(isCrossfadingMusic_, true)) co_return;

    const Ref<AudioSource> previous = currentMusicSource();
    const float volume = previous->volume;
    const Tween fade =
        Tween::Sequence(this).InRealTime().Then(Tween::Field(previous, &AudioSource::volume, 0, duration));
    // Without a clip the index stays put, and the faded source ends up with no clip, so the next
    // request takes the direct path in CrossFadeMusic.
    if (musicClip) {
        // Must move before PlayMusic, which plays on the current source. With two sources the
        // index goes 0, 1, 0.
        currentMusicSourceIndex_ = (currentMusicSourceIndex_ + 1) % musicSources.size();
        PlayMusic(musicClip);
        // Runs alongside the fade-out: at a volume of 0.8, the old source goes from 0.8 to 0 while
        // the new one goes from 0 to 0.8.
        fade.With(Tween::Field(currentMusicSource(), &AudioSource::volume, volume, duration).From(0));
    }
    co_await fade;

    previous->Stop();
    previous->clip = nullptr;
    // Restored only after the stop, so the old track is not heard again and the source is ready
    // for its next turn.
    previous->volume = volume;
    isCrossfadingMusic_ = false;
}

void AudioManager::FadeOutMusic(float duration) {
    if (const auto manager = instance()) manager->Start(manager->FadeOut(duration));
}

// Unlike a cross-fade without a clip, this leaves the clip on the source, so PlayMusic() can start
// it again.
Routine AudioManager::FadeOut(float duration) {
    const Ref<AudioSource> source = currentMusicSource();
    const float volume = source->volume;
    co_await Tween::Field(source, &AudioSource::volume, 0, duration).InRealTime();
    source->Stop();
    source->volume = volume;
}

float AudioManager::soundVolume() { return Sound() ? Sound()->volume : 0; }

void AudioManager::SetSoundVolume(float volume) {
    if (const auto source = Sound()) source->volume = Clamp01(volume);
}

void AudioManager::PlaySound(std::string_view soundClipName) {
    if (soundClipName.empty() || !instance()) return;

    auto& clips = instance()->soundClipsDictionary_;
    auto known = clips.find(soundClipName);
    if (known == clips.end()) {
        const Asset<AudioClip> clip = Resources::Load<AudioClip>(soundClipName);
        // A failed load is not cached, so each later call with that name tries again and warns
        // again.
        if (!clip) return Log::Warning("Cannot find the sound clip named {}", soundClipName);
        known = clips.emplace(soundClipName, clip).first;
    }
    PlaySound(known->second);
}

void AudioManager::PlaySound(const Asset<AudioClip>& clip) {
    if (!clip || !Sound()) return;

    const Ref<AudioSource> source = Sound();
    source->Stop();
    source->clip = clip;
    source->Play();
}

void AudioManager::PlaySoundOneShot(const Asset<AudioClip>& clip) {
    if (clip && Sound()) Sound()->PlayOneShot(clip);
}

void AudioManager::StopSound() {
    const Ref<AudioSource> source = Sound();
    if (!source) return;

    source->Stop();
    source->clip = nullptr;
}

void AudioManager::ToggleSound(bool isMute) {
    if (const auto source = Sound()) source->mute = isMute;
}

bool AudioManager::IsSoundMute() { return Sound() && Sound()->mute; }

void AudioManager::PlaySoundAtPoint(const Asset<AudioClip>& clip, Vec3 position) {
    if (!clip || !instance()) return;
    const Ref<AudioSource> source = instance()->TakeSoundSource();
    if (!source) return;

    source->object().SetPosition(position);
    source->clip = clip;
    source->Play();
}

Ref<AudioSource> AudioManager::TakeSoundSource() {
    // Reuse comes first and needs no check of the limit, since a source is only created while the
    // pool is empty and fewer than maxSoundSource are in use.
    if (!soundSourcePool_.empty()) {
        const Ref<AudioSource> source = soundSourcePool_.back();
        soundSourcePool_.pop_back();
        source->object().SetActive(true);
        source->object().SetParent(nullptr);
        return activeSoundSources_.emplace_back(source);
    }

    // Entries whose source is gone do not count, though they stay listed until the next Tick. With
    // 16 live ones and an empty pool, the result is null and the sound is dropped.
    const auto inUse = std::ranges::count_if(activeSoundSources_, [](const auto& source) { return bool(source); });
    return inUse < maxSoundSource ? activeSoundSources_.emplace_back(Instantiate(soundSourceTemplate)) : nullptr;
}

void AudioManager::Tick() {
    // The predicate also does the returning, which works because erase_if calls it once per
    // element and ReturnSoundSource only appends to the other list.
    std::erase_if(activeSoundSources_, [this](const Ref<AudioSource>& source) {
        if (source && source->isPlaying()) return false;
        if (source) ReturnSoundSource(*source);
        return true;
    });
}

void AudioManager::ReturnSoundSource(AudioSource& source) {
    source.clip = nullptr;
    source.object().SetActive(false);
    source.object().SetParent(object());
    soundSourcePool_.emplace_back(source);
}

}  // namespace kova
