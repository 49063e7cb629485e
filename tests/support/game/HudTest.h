#pragma once

#include "engine/platform/Input.h"
#include "engine/ui/UIRect.h"
#include "game/data/save/GameDataManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/framework/views/ViewController.h"
#include "game/ui/hud/GameUIManager.h"
#include "support/game/HeroTest.h"

namespace kova {

/// A level in play, whose HUD is worked with a finger. Things on the screen are found by their objects' names.
class HudTest : public HeroTest {
public:
    using HeroTest::HeroTest;

    static GameUIManager& hud() { return *GameUIManager::instance(); }
    static GameEventManager& events() { return *GameEventManager::instance(); }
    static GameData& save() { return *GameDataManager::gameData(); }
    static bool IsShown(std::string_view name) { return bool(Scenes::FindNamed(name)); }

    void TapOn(std::string_view name) { DragOnto(name, name); }
    void TapOn(const Component& part) { Swipe(CenterOf(part.object()), CenterOf(part.object())); }
    void DragOnto(std::string_view from, std::string_view to) {
        Swipe(CenterOf(*Scenes::FindNamed(from)), CenterOf(*Scenes::FindNamed(to)));
    }

    /// Keeps a finger down on a thing until `LetGo`, which may slide it elsewhere first.
    void Hold(std::string_view name) {
        Input::PressFinger(kFinger, CenterOf(*Scenes::FindNamed(name)));
        Step();
    }
    void LetGo(std::optional<Vec2> elsewhere = {}) {
        if (elsewhere) Input::MoveFinger(kFinger, *elsewhere);
        if (elsewhere) Step();
        Input::LiftFinger(kFinger);
        Step(2);
    }

    [[nodiscard]] bool Opens(const Ref<ViewController>& view) {
        return RunUntil([&] { return view->viewState() == ViewState::Ready; });
    }
    [[nodiscard]] bool Closes(const Ref<ViewController>& view) {
        return RunUntil([&] { return view->viewState() == ViewState::Closed; });
    }
    /// Runs until the condition holds, reading every dialog that opens on the way through.
    [[nodiscard]] bool RunReading(const std::function<bool()>& isDone, Duration limit = 30s) {
        return RunUntil(
            [&] {
                if (IsShown("ReadOn")) TapOn("ReadOn");
                return isDone();
            },
            limit);
    }
    [[nodiscard]] bool QueueRunsDry() {
        return RunUntil([] { return !events().isProcessingEvent(); });
    }

private:
    static constexpr int kFinger = 20;

    static Vec2 CenterOf(const SceneObject& object) { return object.Get<UIRect>()->screenCenter(); }

    void Swipe(Vec2 from, Vec2 to) {
        constexpr int kSteps = 4;
        Input::PressFinger(kFinger, from);
        for (int step = 1; step <= kSteps; ++step) {
            Step();
            Input::MoveFinger(kFinger, Lerp(from, to, float(step) / kSteps));
        }
        Step();
        Input::LiftFinger(kFinger);
        Step(2);
    }
};

}  // namespace kova
