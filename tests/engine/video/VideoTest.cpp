/*
 * Encodes a tiny film in memory, plays it through a `VideoPlayer` or full screen through `Cinema`,
 * and checks picture, sound, events and the game's clock against its known timing. The player and
 * the resources share one `film`, so a test that changes its bytes changes it for both. `notes`
 * collects the player's events in order.
 */
#include "engine/audio/AudioSource.h"
#include "engine/codec/Decoders.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/video/Cinema.h"
#include "engine/video/VideoPlayer.h"
#include "support/Tones.h"

namespace kova {
namespace {

using ::testing::ElementsAre;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// Adds up the differences of the three colour channels, so small deviations pass; alpha is not
// compared.
MATCHER_P(LooksLike, color, "") {
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 40;
}

class VideoTest : public EngineTest {
protected:
    /// Two seconds with a tone: a blue floor under a sky that turns from red to green half way.
    VideoTest() {
        // Twenty frames at ten a second: the first ten, one second, are red. The floor is pasted
        // last, over the lowest 20 rows of the sky.
        const auto paint = [](int frame, Bitmap& picture) {
            picture.Paste(Bitmap::Filled(50, 50, frame < 10 ? kRed : kGreen), 0, 0);
            picture.Paste(Bitmap::Filled(50, 20, kBlue), 0, 0);
        };
        film->SetName("Sky");
        film->bytes = EncodeFilm({50, 50, 10, 20, paint, Tone(2)});
        // Registered under one path, but the tests also ask for it as "Sky" and "Sky.mp4".
        Resources::Add("Films/Sky", film);

        player->film = film;
        player->PreparedEvent.Subscribe([this] { notes.push_back("prepared"); });
        player->EndedEvent.Subscribe([this] { notes.push_back("ended"); });
    }

    // Row 45 is well above the floor. The player needs its texture by now, so it must have been
    // prepared.
    Color32 sky() const { return player->texture()->bitmap().at(25, 45); }

    Asset<Film> film = MakeAsset<Film>();
    Ref<VideoPlayer> player = Place<VideoPlayer>();
    std::vector<std::string> notes;
};

TEST_F(VideoTest, AFilmPlaysUprightIntoItsTextureWithSoundAndEndsOnce) {
    Audio::OpenRecorder();
    player->Prepare();
    EXPECT_TRUE(notes.empty());
    // Longer than the red second, so a player that ran on while merely prepared would show green.
    EXPECT_LT(Listen(*this, 1.5f).x, 0.001f);
    EXPECT_THAT(sky(), LooksLike(kRed));
    EXPECT_THAT(player->texture()->bitmap().at(25, 5), LooksLike(kBlue));

    player->Play();
    EXPECT_GT(Listen(*this, 0.9f).x, 0.15f);
    EXPECT_THAT(sky(), LooksLike(kRed));
    // Playback goes from 0.9 to 1.1 seconds, across the change of colour at 1.
    RunFor(200ms);
    EXPECT_THAT(sky(), LooksLike(kGreen));
    RunFor(3s);
    EXPECT_THAT(notes, ElementsAre("prepared", "ended"));

    player->loop = true;
    player->Play();
    // Half a second into the second round, where the sky is red again.
    RunFor(2500ms);
    EXPECT_THAT(sky(), LooksLike(kRed));
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoTest, AFullScreenFilmHoldsTheGameUntilItsEnd) {
    const auto music = Place<AudioSource>({}, [](AudioSource& source) { source.clip = AudioClip::Silence(1); });
    music->Play();
    const double start = Time::now();
    const RoutineHandle showing = player->Start(Cinema::Play("Sky.mp4"));
    RunFor(1900ms);
    EXPECT_TRUE(showing.isRunning());
    EXPECT_LT(Time::now() - start, 0.05);

    RunFor(200ms);
    EXPECT_FALSE(showing.isRunning());
    // The clip lasts one second and 2.1 have gone by, so it can still be playing because the film
    // held it.
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(VideoTest, AFullScreenFilmKeepsItsShapeAndGivesWayToATouch) {
    Screen::SetSize(200, 100);
    const RoutineHandle showing = player->Start(Cinema::Play("Films/Sky"));
    Step(5);
    const Bitmap screen = Graphics::CaptureScreen();
    EXPECT_THAT(screen.at(100, 90), LooksLike(kRed));
    EXPECT_THAT(screen.at(100, 10), LooksLike(kBlue));
    // The square film fills the height of 100 and spans x from 50 to 150, which leaves this point
    // in the margin.
    EXPECT_THAT(screen.at(40, 50), LooksLike(Color32{}));

    Input::PressFinger(0, {5, 5});
    Step(2);
    EXPECT_FALSE(showing.isRunning());
}

TEST_F(VideoTest, AScratchedFilmIsRefusedOrPlayedButNeverCrashes) {
    RandomStream random;
    int played = 0;
    for (int attempt = 0; attempt < 200; ++attempt) {
        // A fresh copy for each attempt keeps the damage from adding up.
        const auto scratched = std::make_shared<Bytes>(film->bytes);
        for (int i = 0; i < 12; ++i) scratched->at(random.Range(0, int(scratched->size()))) = random.Range(0, 256);
        try {
            FilmDecoder{scratched}.AdvanceTo(2);
            SoundDecoder{scratched}.Read(100'000);
            ++played;
        } catch (const DataError&) {
        }
    }
    // Both outcomes must occur, or the damage was too heavy or too light to test anything.
    EXPECT_GT(played, 0);
    EXPECT_LT(played, 200);
}

TEST_F(VideoTest, NobodyWaitsForAMissingOrDamagedFilm) {
    EXPECT_FALSE(player->Start(Cinema::Play("Nothing.mp4")).isRunning());
    EXPECT_TRUE(WasLogged("There is no film 'Nothing.mp4'"));

    film->bytes.resize(film->bytes.size() / 2);
    EXPECT_FALSE(player->Start(Cinema::Play("Sky")).isRunning());
    ExpectError("The film 'Sky' is damaged");

    player->Play();
    Step(3);
    ExpectError("The film 'Sky' is damaged");
    // A damaged film still raises both events, so code waiting for the end goes on.
    EXPECT_THAT(notes, ElementsAre("prepared", "ended"));
}

}  // namespace
}  // namespace kova
