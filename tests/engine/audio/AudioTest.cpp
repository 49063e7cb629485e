/*
 * Checks the sound codec and the audio sources on a machine that has no sound device. Tests about
 * timing use silent clips and let time run. Tests about loudness open the recorder first, then use
 * Listen to let time pass and measure the left (x) and right (y) level of what was mixed
 * meanwhile.
 */
#include "engine/audio/AudioSource.h"
#include "engine/codec/Decoders.h"
#include "engine/render/Camera.h"
#include "support/Tones.h"

namespace kova {
namespace {

// Levels below this count as silent; a test tone at full volume measures above 0.15.
constexpr float kSilence = 0.001f;

class AudioTest : public EngineTest {
protected:
    // The sound library reads its choice of drivers once, when it is first used.
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "absent", 1); }

    static Asset<AudioClip> Clip(float seconds) { return AudioClip::FromFile("Tone", EncodeSound(Tone(seconds))); }

    Ref<AudioSource> source = Place<AudioSource>();
};

TEST(SoundCodecTest, ASoundComesBackWithEverySampleInPlaceSoThatLoopsHaveNoGap) {
    for (const float seconds : {0.03f, 0.48f, 2.7f}) {
        const Recording tone = Tone(seconds);
        SoundDecoder decoder(std::make_shared<Bytes>(EncodeSound(tone)));
        // Asks for more samples than the longest tone has, so that padding left over by the codec
        // would show up as a wrong count.
        const std::vector<std::int16_t> samples = decoder.Read(200'000);
        EXPECT_NEAR(decoder.length(), seconds, 0.0001);
        ASSERT_EQ(samples.size(), tone.channels[0].size());
        for (std::size_t i = 0; i < samples.size(); ++i)
            ASSERT_NEAR(samples[i] / 32768.0, tone.channels[0][i], 0.05) << seconds << " s, sample " << i;
    }
}

TEST_F(AudioTest, SourcesKeepRealTimeWithoutASoundDevice) {
    Time::SetScale(0);
    source->clip = AudioClip::Silence(2);
    source->pitch = 2;
    source->Play();
    // Two seconds at double pitch last one real second, whatever the time scale. Half of it passes
    // here, and the five paused seconds do not count. Another 400 ms make 0.9 s, still playing,
    // and 200 ms more pass the end.
    RunFor(500ms);
    source->Pause();
    RunFor(5s);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    RunFor(400ms);
    EXPECT_TRUE(source->isPlaying());
    RunFor(200ms);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, StoppingOrDeactivatingEndsLoopsAndOneShots) {
    source->clip = AudioClip::Silence(0.1f);
    source->loop = true;
    source->Play();
    source->PlayOneShot(AudioClip::Silence(5));
    RunFor(1s);
    EXPECT_EQ(source->playingClips().size(), 2u);

    source->object().SetActive(false);
    // A source on an inactive object must not start, nor catch up once the object is active again.
    source->Play();
    source->object().SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, TheSpeakersFollowVolumeMutePauseAndTheEnd) {
    Audio::OpenRecorder();
    source->clip = Clip(1.5f);
    source->Play();
    const float full = Listen(*this, 0.3f).x;
    EXPECT_GT(full, 0.15f);

    // Lets the last change take hold for 0.05 s before it measures. Each call uses up 0.25 s of
    // the clip unless the source is paused.
    const auto level = [&] {
        Listen(*this, 0.05f);
        return Listen(*this, 0.2f).x;
    };
    source->volume = 0.5f;
    EXPECT_NEAR(level(), full / 2, 0.01);
    source->mute = true;
    EXPECT_LT(level(), kSilence);
    source->mute = false;
    source->Pause();
    EXPECT_LT(level(), kSilence);
    source->Play();
    EXPECT_NEAR(level(), full / 2, 0.01);
    // A muted source goes on playing but a paused one does not, so 0.3 s and three levels make
    // 1.05 s so far. This half second passes the clip's end at 1.5 s.
    Listen(*this, 0.5f);
    EXPECT_LT(level(), kSilence);
}

TEST_F(AudioTest, ShortAndStreamedLoopsNeverDropOut) {
    Audio::OpenRecorder();
    for (const float seconds : {0.3f, 5.f}) {
        source->clip = Clip(seconds);
        source->Play();
        // Set after Play, so looping must also take hold on a sound that is already under way.
        source->loop = true;
        const float steady = Listen(*this, 0.2f).x;
        // 700 frames last over 11 s, enough for the five-second clip to wrap around twice.
        for (int frame = 0; frame < 700; ++frame)
            ASSERT_GT(Listen(*this, 1 / 60.f).x, steady * 0.85f) << seconds << " s, frame " << frame;
    }
}

TEST_F(AudioTest, ASpatialSoundComesFromItsSideAndFadesWithDistance) {
    Audio::OpenRecorder();
    Place<Camera>()->object().SetTag("MainCamera");
    source->isSpatial = true;
    source->object().SetPosition({10, 0, 10});
    source->PlayOneShot(Clip(2));
    const Vec2 near = Listen(*this, 0.3f);
    EXPECT_GT(near.y, 2 * near.x);

    source->object().SetPosition({0, 0, source->silentDistance});
    Listen(*this, 0.1f);
    // Only 0.6 s of the two-second sound have passed by the end, so it is the distance that
    // silences it.
    EXPECT_LT(Listen(*this, 0.2f).y, kSilence);
}

TEST_F(AudioTest, ADamagedSoundIsReportedOrEndsEarly) {
    Audio::OpenRecorder();
    Bytes bytes = EncodeSound(Tone(6));
    for (const Bytes& junk :
         {Bytes(), ToBytes("#EXTM3U\nfile:///etc/passwd"), Bytes(bytes.begin(), bytes.begin() + 300)}) {
        EXPECT_FALSE(AudioClip::FromFile("Junk", junk));
        ExpectError("The sound 'Junk' is damaged");
    }

    // Spoils 200 bytes two thirds of the way through. The sound must still be heard, and must be
    // over within 7 s although its tone lasts 6.
    std::fill_n(bytes.begin() + std::ssize(bytes) * 2 / 3, 200, 0x55);
    source->PlayOneShot(AudioClip::FromFile("Scratched", bytes));
    EXPECT_GT(Listen(*this, 7).x, 0.05f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, WithoutASoundDeviceThereIsAWarningAndNoMore) {
    EXPECT_FALSE(Audio::OpenSpeakers());
    EXPECT_TRUE(WasLogged("no sound device"));
    source->PlayOneShot(Clip(0.2f));
    // The clip lasts 0.2 s and still ends in time, so a source does not need a device to keep
    // count.
    EXPECT_TRUE(RunUntil([&] { return !source->isPlaying(); }, 300ms));
}

}  // namespace
}  // namespace kova
