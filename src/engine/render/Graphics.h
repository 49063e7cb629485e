#pragma once

#include "engine/core/Event.h"
#include "engine/render/Bitmap.h"

namespace kova {

class Camera;
class DrawList;
class Renderer;

/// What one picture of the screen costs.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Each step down gives up what a software renderer finds the most costly.
enum class GraphicsQuality {
    Low,     ///< Only blob shadows.
    Medium,  ///< The sun casts shadows.
    High,    ///< Edges are smoothed too.
};

/// Draws the scene. Nothing is drawn until someone asks, and only then is GL needed: without a window it starts
/// offscreen, or throws a `GraphicsError` that says why it cannot.
class Graphics {
public:
    /// Raised for each camera after its renderers, to add world-space triangles; call `BeginGroup` first.
    static Event<const Camera&, DrawList&>& CameraDrawEvent();
    /// Raised after the last camera, for triangles in screen pixels (y up, z ignored) over everything else.
    static Event<DrawList&>& OverlayDrawEvent();

    /// Draws every camera and the overlay as they stand now, and reads the screen back.
    static Bitmap CaptureScreen();
    /// Draws the same into the window, if the player has one.
    static void PresentIfShown();
    /// Counts what either would draw. Needs no GL.
    static DrawStats MeasureFrame();

    static GraphicsQuality quality();
    static void SetQuality(GraphicsQuality quality);

    /// Once a frame: animates the renderers, works out what the cameras see, and tells the renderers for which that
    /// changed.
    static void Update();

private:
    friend class Camera;
    friend class Renderer;

    static void Add(Renderer& renderer);
    /// When a listed renderer stops being live or is destroyed.
    static void NoteLeft(const Renderer& renderer);
    static void DropLeavers();
    static Bitmap Photograph(const Camera& camera, int width, int height);
};

}  // namespace kova
