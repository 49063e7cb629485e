/*
 * Tests the window by pushing SDL events into its queue and checking what reaches input,
 * components and the engine. The fixture opens an offscreen window, and Send takes an event the
 * whole way: queue, pump, then one frame. The first test reads back a pixel to show that frames
 * are drawn into the window.
 */
#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

// Each call adds a word and a space, so one string comparison checks both which calls came and
// their order.
struct AppProbe : Component {
    void OnAppFocus(bool hasFocus) override { calls += hasFocus ? "focus " : "blur "; }
    void OnAppPause(bool isPaused) override { calls += isPaused ? "pause " : "resume "; }
    std::string calls;
};
KOVA_PLAIN_TYPE(AppProbe, Component);

/// The player's window, on a display that exists only in memory.
class WindowTest : public EngineTest {
protected:
    static Window& OpenWindow() {
        // Must be set before the window opens, because SDL picks its video driver when video
        // starts.
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        Window& window = Window::Open({.width = 640, .height = 360});
        // Takes in the events that opening the window itself causes, so they do not mix with those
        // a test sends.
        window.PumpEvents();
        return window;
    }

    void Send(SDL_Event event) {
        // SDL copies the event into its queue, so the local one may go afterwards.
        SDL_PushEvent(&event);
        window.PumpEvents();
        Step();
    }

    Window& window = OpenWindow();
};

TEST_F(WindowTest, EveryFrameIsDrawnIntoIt) {
    const auto camera = Place<Camera>();
    camera->clear = CameraClear::Color;
    camera->clearColor = {1, 0, 0};
    Step();

    Color32 corner;
    // The far corner would stay unpainted if the viewport were smaller than the window.
    glReadPixels(Screen::width() - 1, Screen::height() - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &corner);
    EXPECT_EQ(corner, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(WindowTest, TheMouseIsOneFingerAmongOthers) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 160, .y = 90}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5f, .y = 1}});
    ASSERT_EQ(Input::touches().size(), 2);
    // SDL counts y from the top, touches from the bottom: 360 - 90 = 270. Finger events come as
    // shares of the window, so 0.5 becomes 320 and y = 1 is the bottom edge, 0.
    EXPECT_EQ(Input::touches()[0].position, Vec2(160, 270));
    EXPECT_EQ(Input::touches()[1].position, Vec2(320, 0));
}

TEST_F(WindowTest, FocusPauseAndQuitReachTheGame) {
    const auto probe = Place<AppProbe>();
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W}}});
    EXPECT_TRUE(Input::IsHeld(Key::W));

    // The type matches SDL's one-byte event field, as braces refuse a narrowing conversion.
    for (const Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        Send({.window = {.type = SDL_WINDOWEVENT, .event = what}});
    }
    EXPECT_EQ(probe->calls, "blur pause resume ");
    // No key-up was sent: losing the focus lets go of the key.
    EXPECT_FALSE(Input::IsHeld(Key::W));

    Send({.type = SDL_QUIT});
    EXPECT_TRUE(Engine::isQuitRequested());
}

}  // namespace
}  // namespace kova
