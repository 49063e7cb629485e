#pragma once

#include <stdexcept>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace kova {

/// There is no display or no OpenGL ES 3.0 to draw with.
class GraphicsError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct WindowSettings {
    std::string title;
    int width = 1280;
    int height = 720;
    bool isFullScreen = false;
    bool isOffscreen = false;  ///< Only for its GL context; needs no display and leaves `Screen` alone.
};

/// The app's one window with its GL context. It feeds `Input` and `Screen`, and passes on focus, pause and quit.
class Window {
public:
    /// Both throw a `GraphicsError`. The window lasts until the engine shuts down.
    static Window& Open(const WindowSettings& settings);
    /// The open window, or a new offscreen one.
    static Window& Require();
    /// Whether there is one that a player can see.
    static bool isShown();

    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;

    void PumpEvents();
    void Swap();
    /// Minimised or in the background: no frames should run.
    bool isPaused() const { return isPaused_; }
    /// Sleeps until something happens.
    void WaitForEvent() const;

private:
    void Close();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int what);
    void HandleKey(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    void SetPaused(bool paused);
    void MeasureScreen();
    void OpenTiltSensor();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool isOffscreen_ = false;
    bool isPaused_ = false;
};

}  // namespace kova
