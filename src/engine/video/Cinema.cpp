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
    Showing(std::shared_ptr<Projector> projector, Color background, float volume)
        : projector_(std::move(projector)), background_(background), volume_(volume) {
        Graphics::OverlayDrawEvent().Subscribe(this, &Showing::Draw);
    }

    bool Advance(float seconds) { return projector_->Advance(seconds, volume_); }

private:
    void Draw(DrawList& list) {
        const Asset<Texture>& picture = projector_->texture();
        const Vec2 size(picture->width(), picture->height());
        const Vec2 scales = Screen::size() / glm::max(size, Vec2(1));
        AddCentred(list, {}, Screen::size(), background_);
        AddCentred(list, picture, size * std::min(scales.x, scales.y), kWhite);
    }

    static void AddCentred(DrawList& list, const Asset<Texture>& texture, Vec2 size, Color color) {
        static constexpr std::array<std::uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
        const auto corner = [&](Vec2 uv) {
            return FlatVertex{Vec3(Screen::size() / 2.f + (uv - 0.5f) * size, 0), uv, Color32::From(color)};
        };
        list.AddTriangles(texture, std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})},
                          kIndices);
    }

    std::shared_ptr<Projector> projector_;
    Color background_;
    float volume_;
};

AppState<std::unique_ptr<Showing>> showing;

bool IsCancelAsked() {
    const auto isNew = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    return Input::WentDown(Key::Escape) || std::ranges::any_of(Input::touches(), isNew);
}

}  // namespace

Routine Cinema::Play(std::string path, Color background, float volume) {
    const Asset<Film> film = Film::Find(path);
    if (!film) {
        Log::Warning("There is no film '{}'.", path);
        co_return;
    }
    if (auto projector = Projector::Open(film)) {
        // The game gets one more frame, to let go of whatever is being held.
        Input::CancelAll();
        co_await NextFrame();
        *showing = std::make_unique<Showing>(std::move(projector), background, volume);
        co_await While(isPlaying);
    }
}

bool Cinema::isPlaying() { return *showing != nullptr; }

void Cinema::RunFrame(float seconds) {
    Input::BeginFrame();
    Audio::Hold();
    if (IsCancelAsked() || !(*showing)->Advance(seconds)) {
        showing->reset();
        // The game never saw these fingers come down.
        Input::CancelAll();
    } else {
        Graphics::PresentIfShown();
    }
}

}  // namespace kova
