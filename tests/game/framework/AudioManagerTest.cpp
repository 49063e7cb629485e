/*
 * Checks the static AudioManager calls against a manager that the fixture wires by hand with two
 * music sources, a sound source and a template source. The tests start music or sounds through the
 * static calls, move time on with RunFor, then read the sources to see which clips play and how
 * loud. The music tests lean on the 0.4 volume set in the constructor, because a fade has to give
 * that value back. The last test destroys the manager and makes the calls without one.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/audio/BackgroundMusicController.h"
#include "game/framework/audio/SoundEffects.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() {
        audio->musicSources = {AddSource(), AddSource()};
        audio->soundSource = AddSource();
        audio->soundSourceTemplate = AddSource();
        AudioManager::SetMusicVolume(0.4f);
    }

    Ref<AudioSource> AddSource() { return SceneObject::Create("Source", audio->object())->Add<AudioSource>(); }

    static int CountPlaying() {
        return int(std::ranges::count_if(Scenes::FindAll<AudioSource>(), &AudioSource::isPlaying));
    }

    Ref<AudioManager> audio = Place<AudioManager>();
    // The two long clips outlast each test's run, so a music source that stops was stopped by the
    // manager, while bang ends by itself within the one-second wait between volleys.
    Asset<AudioClip> calm = AudioClip::Silence(60);
    Asset<AudioClip> battle = AudioClip::Silence(60);
    Asset<AudioClip> bang = AudioClip::Silence(0.5f);
};

TEST_F(AudioManagerTest, CrossFadesAlternateInRealTimeAndNeverOverlap) {
    const auto first = audio->musicSources[0];
    const auto second = audio->musicSources[1];
    Time::SetScale(0);
    AudioManager::CrossFadeMusic(calm, 1);
    AudioManager::CrossFadeMusic(calm, 1);
    EXPECT_EQ(CountPlaying(), 1);

    Place<BackgroundMusicController>()->musicClip = battle;
    RunFor(0.5s);
    // This request comes halfway through the fade to battle and must be dropped: the volumes still
    // add up to 0.4, and battle is what plays afterwards.
    AudioManager::CrossFadeMusic(calm, 1);
    EXPECT_NEAR(first->volume + second->volume, 0.4f, 0.001f);
    EXPECT_GT(first->volume * second->volume, 0.01f);

    RunFor(0.6s);
    EXPECT_TRUE(second->clip == battle && second->isPlaying() && second->loop);
    EXPECT_TRUE(!first->clip && !first->isPlaying());
    // The emptied source gets its full volume back, ready for the next fade to use it.
    EXPECT_EQ(first->volume, 0.4f);

    AudioManager::CrossFadeMusic(calm, 1);
    EXPECT_EQ(audio->currentMusicSource(), first);
}

TEST_F(AudioManagerTest, AFadeOutLeavesTheVolumeForTheNextPiece) {
    AudioManager::PlayMusic(calm);
    AudioManager::FadeOutMusic(1);
    RunFor(1.1s);
    EXPECT_EQ(CountPlaying(), 0);
    EXPECT_EQ(AudioManager::musicVolume(), 0.4f);
}

TEST_F(AudioManagerTest, PlacedSoundsAreCappedReusedAndFreedByASceneChange) {
    const auto volley = [&] {
        for (int i = 0; i < 20; ++i) AudioManager::PlaySoundAtPoint(bang, kRight);
        return CountPlaying();
    };
    EXPECT_EQ(volley(), 16);
    RunFor(1s);
    EXPECT_EQ(volley(), 16);
    // Four sources come from the fixture's constructor and 16 from the first volley; the second
    // volley adds none, so finished sources were reused.
    EXPECT_EQ(Scenes::FindAll<AudioSource>(Inactive::Include).size(), 4u + 16);

    Scenes::Define("Next", [] {});
    LoadScene("Next");
    EXPECT_EQ(volley(), 16);
}

TEST_F(AudioManagerTest, ASoundCutsWhereAOneShotOverlaps) {
    Resources::Add("Test/Bang", bang);
    AudioManager::PlaySound(calm);
    AudioManager::PlaySound("Test/Bang");
    AudioManager::PlaySoundOneShot(battle);
    // A missing clip is logged and leaves the playing sounds alone. Before that, bang replaced
    // calm on the same source, while battle was laid over bang.
    AudioManager::PlaySound("Test/Missing");
    EXPECT_EQ(audio->soundSource->playingClips(), (std::vector{bang, battle}));
    EXPECT_TRUE(WasLogged("Cannot find the sound clip named Test/Missing"));
}

TEST_F(AudioManagerTest, ABinderFollowsItsOwnSettingOnly) {
    Place<AudioSettingsBinder>({}, [&](auto& binder) { binder.target = audio->currentMusicSource(); });
    GameSettingsManager::Set(GameSettings::Field::SoundVolume, 0.9f);
    EXPECT_EQ(AudioManager::musicVolume(), 0.2f);
    GameSettingsManager::Set(GameSettings::Field::MusicVolume, 0.7f);
    EXPECT_EQ(AudioManager::musicVolume(), 0.7f);
}

TEST_F(AudioManagerTest, IsSilentWithoutAManager) {
    audio->object().Destroy();
    Step();
    AudioManager::CrossFadeMusic(calm, 1);
    AudioManager::FadeOutMusic(1);
    AudioManager::SetMusicPitch(2);
    AudioManager::PlaySound(bang);
    AudioManager::PlaySoundAtPoint(bang, kZero);
    AudioManager::ToggleSound(true);
    // With no manager to ask, the volume reads 0 and the mute state reads false.
    EXPECT_EQ(AudioManager::soundVolume(), 0);
    EXPECT_FALSE(AudioManager::IsSoundMute());
}

}  // namespace
}  // namespace kova
