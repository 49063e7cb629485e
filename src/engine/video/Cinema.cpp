/*
 * Plays one film at a time over the whole screen. Play opens the film, puts a Showing into the
 * shared `showing` and waits until that is empty again. Meanwhile RunFrame moves the film on each
 * time it is called, and empties `showing` at the end or on a cancel. The picture is drawn from
 * the overlay event, to which Showing subscribes.
 */
#include "engine/video/Cinema.h"

#include "engine/audio/Audio.h"
#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/video/Projector.h"

namespace kova {
namespace {

/// One film on the screen. As the newest listener it draws over everything else.
class Showing : public Object {
public:
    Showing(std::shared_ptr<Projector> projector, Color background, float volume, Asset<Texture> skipMark)
        : projector_(std::move(projector)), background_(background), volume_(volume), skipMark_(std::move(skipMark)) {
        Graphics::OverlayDrawEvent().Subscribe(this, &Showing::Draw);
    }

    bool Advance(float seconds) {
        shownFor_ += seconds;
        return projector_->Advance(seconds, volume_);
    }

private:
    void Draw(DrawList& list) {
        const Asset<Texture>& picture = projector_->texture();
        const Vec2 size(picture->width(), picture->height());
        // The smaller scale fits the whole picture in, and the background fills the rest: 1920 x
        // 1080 on a 2400 x 1080 screen gets scale 1 and a bar of 240 on either side. The maximum
        // avoids a division by zero for an empty picture.
        const Vec2 scales = Screen::size() / glm::max(size, Vec2(1));
        AddCentred(list, {}, Screen::size(), background_);
        AddCentred(list, picture, size * std::min(scales.x, scales.y), kWhite);
        DrawSkipMark(list);
    }

    /// In the lower right corner, fading out after a few seconds.
    void DrawSkipMark(DrawList& list) const {
        constexpr float kShownFor = 3;
        constexpr float kFadeFor = 1;
        constexpr float kShareOfHeight = 0.1f;
        // Stays at 0.9 for 3 seconds, is 0.45 after 3.5 and reaches 0 after 4.
        const float opacity = 0.9f * std::clamp((kShownFor + kFadeFor - shownFor_) / kFadeFor, 0.f, 1.f);
        if (!skipMark_ || opacity <= 0) return;

        const float side = Screen::size().y * kShareOfHeight;
        // On a screen 1080 high the mark is 108 wide, with its centre 151.2 from the right edge
        // and 129.6 from the bottom.
        const Vec2 centre = Vec2(Screen::size().x - 1.4f * side, 1.2f * side);
        // A dark copy beneath keeps it readable on a light picture.
        const Vec2 drop(0, -0.06f * side);
        AddCentred(list, skipMark_, Vec2(side * 1.08f), Color{0.05f, 0.09f, 0.19f, 0.7f * opacity}, centre + drop);
        AddCentred(list, skipMark_, Vec2(side), Color{1, 1, 1, opacity}, centre);
    }

    static void AddCentred(DrawList& list, const Asset<Texture>& texture, Vec2 size, Color color,
                           std::optional<Vec2> centre = {}) {
        static constexpr std::array<std::uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
        const Vec2 middle = centre.value_or(Screen::size() / 2.f);
        const auto corner = [&](Vec2 uv) {
            // A uv from 0 to 1 also picks the corner: (0, 0) is half the size left of and below
            // the middle.
            return FlatVertex{Vec3(middle + (uv - 0.5f) * size, 0), uv, Color32::From(color)};
        };
        list.AddTriangles(texture, std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})},
                          kIndices);
    }

    std::shared_ptr<Projector> projector_;
    Color background_;
    float volume_;
    Asset<Texture> skipMark_;
    float shownFor_ = 0;
};

// Null while no film plays; isPlaying tests just that.
AppState<std::unique_ptr<Showing>> showing;

bool IsCancelAsked() {
    // Only a new touch cancels; a finger that was already down does not.
    const auto isNew = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    return Input::WentDown(Key::Escape) || std::ranges::any_of(Input::touches(), isNew);
}

}  // namespace

// The parameters are taken by value because the routine still uses them after it has been
// suspended.
Routine Cinema::Play(std::string path, Color background, float volume, Asset<Texture> skipMark) {
    const Asset<Film> film = Film::Find(path);
    if (!film) {
        Log::Warning("There is no film '{}'.", path);
        co_return;
    }
    if (auto projector = Projector::Open(film)) {
        // The game gets one more frame, to let go of whatever is being held.
        Input::CancelAll();
        co_await NextFrame();
        *showing = std::make_unique<Showing>(std::move(projector), background, volume, std::move(skipMark));
        co_await While(isPlaying);
    }
}

bool Cinema::isPlaying() { return *showing != nullptr; }

void Cinema::RunFrame(float seconds) {
    // Comes before the cancel check, which asks for this frame's input. `showing` must be set, as
    // it is dereferenced below.
    Input::BeginFrame();
    Audio::Hold();
    if (IsCancelAsked() || !(*showing)->Advance(seconds)) {
        // Ends the wait in Play.
        showing->reset();
        // The game never saw these fingers come down.
        Input::CancelAll();
    } else {
        Graphics::PresentIfShown();
    }
}

}  // namespace kova
