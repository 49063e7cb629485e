/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into calls on `Input`,
 * `Screen` and `Engine`. `PumpEvents` drains the queue into `Handle`, which sorts events by type
 * and leaves those it doesn't know to `HandlePointer`. Touches and keys are merely queued in
 * `Input` and show after its next `BeginFrame`. An offscreen window stops its setup once it has a
 * context, so it never measures the screen, opens a sensor or listens for links.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Links.h"
#include "engine/platform/Screen.h"

namespace kova {
namespace {

// Real fingers are given 1 to 999 and the keys' fingers start at 1000, which leaves 0 to the
// mouse.
constexpr int kMouseFingerId = 0;
constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;

/// By place on the keyboard, so that the stick is under the same fingers in every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},           {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_J, Key::J},           {SDL_SCANCODE_K, Key::K},
    {SDL_SCANCODE_L, Key::L},           {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_1, Key::Digit1},      {SDL_SCANCODE_2, Key::Digit2},
    {SDL_SCANCODE_3, Key::Digit3},      {SDL_SCANCODE_4, Key::Digit4},
};

AppState<std::unique_ptr<Window>> instance;

/// From shares of the window, counted from its top.
Vec2 ToScreen(float x, float y) { return Vec2(x, 1 - y) * Screen::size(); }

// Subscribed to `Links` by a window that is shown. A failure is logged and goes no further.
void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace

// If the constructor throws, nothing has been assigned yet, so `instance` stays empty and a later
// call can try again.
Window& Window::Open(const WindowSettings& settings) {
    if (*instance) throw GraphicsError("The window is open already.");
    return *(*instance = std::make_unique<Window>(settings));
}

// Returns the open window whether it is shown or not. The offscreen one it makes takes the single
// place, so `Open` throws after that.
Window& Window::Require() { return *instance ? **instance : Open({.width = 16, .height = 16, .isOffscreen = true}); }

bool Window::isShown() { return *instance && !(*instance)->isOffscreen_; }

Window::Window(const WindowSettings& settings) : isOffscreen_(settings.isOffscreen) {
    // The message is built before `Close`, whose SDL calls could replace the error text. `Close`
    // has to be called here because a destructor doesn't run for an object whose constructor
    // throws.
    const auto fail = [&](std::string_view what) {
        const GraphicsError error(fmt::format("{} ({}).", what, SDL_GetError()));
        Close();
        throw error;
    };

    // The hints come before the video starts. Without this one SDL would also report a touch as a
    // mouse press, and one finger would count as two.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window the focus also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Offscreen, SDL leaves the signals alone, so an interrupt ends the process instead of
    // becoming an `SDL_QUIT` event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, settings.isOffscreen ? "1" : "0");
    if (SDL_VideoInit(settings.isOffscreen ? "offscreen" : nullptr) != 0) fail("There is no display to draw on");
    // SDL may settle for its offscreen driver by itself, and the player would then see nothing.
    // That is accepted only when the environment variable names a driver.
    if (!settings.isOffscreen && !SDL_getenv("SDL_VIDEODRIVER") &&
        SDL_GetCurrentVideoDriver() == std::string("offscreen")) {
        // Starting the video succeeded, so SDL has no error of its own for `fail` to quote.
        SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY leads to one");
        fail("There is no display to draw on");
    }

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
    // Without a window the context stays null, so the one check below covers both failures.
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("OpenGL ES 3.0 is needed, and no graphics driver here offers it");
    if (settings.isOffscreen) return;

    SDL_SetWindowMinimumSize(window_, kLeastWidth, kLeastHeight);
    SDL_GL_SetSwapInterval(1);
    // SDL turns text input on by itself on desktops, where an input method could take key presses
    // meant for the game.
    SDL_StopTextInput();
    MeasureScreen();
    OpenTiltSensor();
    Links::OpenedEvent().Subscribe(OpenInBrowser);
}

Window::~Window() { Close(); }

// Serves the destructor and a constructor that failed half-way, hence the null checks. The context
// goes before the window it was made for.
void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_VideoQuit();
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void Window::MeasureScreen() {
    int width = 0;
    int height = 0;
    // The drawable size is in pixels. On a high-density display it can be larger than the window's
    // own size, which mouse positions use.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    Screen::SetSize(width, height);

    float dpi = 0;
    // A display that doesn't say leaves the 0, which stands for unknown in `Screen`.
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr);
    Screen::SetDpi(dpi);
}

// A device without an accelerometer is no error. The sensor's handle isn't kept, because quitting
// the sensor subsystem closes it.
void Window::OpenTiltSensor() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor) {
        if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL && SDL_SensorOpen(sensor)) return;
    }
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

// Passing null leaves the event in the queue, so the next `PumpEvents` still handles it.
void Window::WaitForEvent() const { SDL_WaitEvent(nullptr); }

void Window::Swap() { SDL_GL_SwapWindow(window_); }

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Engine::RequestQuit();
        case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event);
        case SDL_SENSORUPDATE: {
            // The sensor reports the push against gravity, in the axes of a phone held upright.
            const float* push = event.sensor.data;
            // Turning the phone half round reverses both axes of the screen and leaves the one
            // through it as it was.
            const float turn = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? -1 : 1;
            // Swaps the phone's upright axes for the landscape screen's and turns the push into
            // gravity in g. Lying flat with the screen up, a push of (0, 0, 9.8) gives about (0,
            // 0, -1), the tilt that `Input` starts with.
            return Input::SetTilt(Vec3(turn * push[1], -turn * push[0], -push[2]) / SDL_STANDARD_GRAVITY);
        }
        default: return HandlePointer(event);
    }
}

void Window::HandleWindowEvent(int what) {
    switch (what) {
        // Comes for changes made by the program as well as by the player, so the switch to full
        // screen is measured too.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return MeasureScreen();
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Engine::NotifyFocus(true);
        // Releases that happen while another window has the focus may not arrive here, and keys
        // would stay held.
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::CancelAll(); return Engine::NotifyFocus(false);
    }
}

void Window::HandleKey(const SDL_Event& event) {
    // Otherwise holding F11 would flip full screen back and forth.
    if (event.key.repeat) return;
    const bool isDown = event.type == SDL_KEYDOWN;
    if (isDown && event.key.keysym.scancode == SDL_SCANCODE_F11) {
        // The flag for desktop full screen contains this bit, so the test recognises the mode set
        // below.
        const bool isFullScreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window_, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    for (const auto& [scancode, key] : kKeys) {
        if (scancode == event.key.keysym.scancode) isDown ? Input::PressKey(key) : Input::ReleaseKey(key);
    }
}

void Window::HandlePointer(const SDL_Event& event) {
    // Goes through shares of the window because its units can be larger than pixels. In a 1280×720
    // window with 2560×1440 pixels, the point (320, 180) becomes the shares (0.25, 0.25) and then,
    // counted from the bottom, (640, 1080).
    const auto mouseAt = [&](int x, int y) {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window_, &width, &height);
        return ToScreen(float(x) / float(width), float(y) / float(height));
    };
    // Some systems count their fingers up for ever; the ids above 1000 belong to the keys.
    const auto fingerId = [&] { return 1 + int(std::uint64_t(event.tfinger.fingerId) % 999); };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::PressFinger(kMouseFingerId, mouseAt(event.button.x, event.button.y));
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::LiftFinger(kMouseFingerId);
        // Also sent while no button is down; `Input` drops a move of a finger that isn't touching.
        case SDL_MOUSEMOTION: return Input::MoveFinger(kMouseFingerId, mouseAt(event.motion.x, event.motion.y));
        case SDL_FINGERDOWN: return Input::PressFinger(fingerId(), ToScreen(event.tfinger.x, event.tfinger.y));
        case SDL_FINGERMOTION: return Input::MoveFinger(fingerId(), ToScreen(event.tfinger.x, event.tfinger.y));
        case SDL_FINGERUP: return Input::LiftFinger(fingerId());
        case SDL_MOUSEWHEEL: {
            // With natural scrolling SDL reports the values reversed; this turns them back so that
            // away from the player stays positive.
            const float notches = event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
            int x = 0;
            int y = 0;
            SDL_GetMouseState(&x, &y);
            return Input::TurnWheel(mouseAt(x, y), notches);
        }
    }
}

void Window::SetPaused(bool paused) {
    // Tells the engine of changes only. Minimising and going to the background may both ask for a
    // pause, and a window can be restored without having been paused.
    if (std::exchange(isPaused_, paused) != paused) Engine::NotifyPause(paused);
}

}  // namespace kova
