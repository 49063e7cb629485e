#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

namespace kova {

class Texture;

/// What a camera draws over.
enum class CameraClear {
    Backdrop,  ///< The atmosphere's gradient.
    Color,
    Nothing,  ///< What earlier cameras drew stays, behind everything that this one draws.
};

/// Looks along its object's forward axis. Screen points are pixels from the screen's lower left corner, and viewport
/// points run from 0 to 1 over the camera's own rectangle; the z of both is the distance in front of the camera.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first live camera tagged "MainCamera", else the first that draws to the screen.
    static Ref<Camera> main();
    /// The live ones, in the order in which they draw.
    static std::vector<Ref<Camera>> all();
    /// The same into `cameras`, which keeps its room from one frame to the next.
    static void all(std::vector<Ref<Camera>>& cameras);

    float fieldOfView = 40;  ///< From the bottom edge to the top.
    bool isOrthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float nearClip = 0.3f;
    float farClip = 300;
    int order = 0;  ///< Higher is drawn later.
    LayerMask visibleLayers = LayerMask::All();
    CameraClear clear = CameraClear::Backdrop;
    Color clearColor = kBlack;
    Rect viewport{0, 0, 1, 1};  ///< As shares of the screen.
    Asset<Texture> target;      ///< When set it draws into this, at its size, and not to the screen.
    /// Slides the picture off the camera's axis, in shares of the viewport, without turning or moving the camera:
    /// at x -0.1, what lies ahead on the axis shows a tenth of the width left of the middle, and more of the world
    /// shows on the right. Rays and screen points go through it like the drawing does.
    Vec2 lensShift;

    Rect pixelRect() const;
    void SetPixelRect(Rect rect);
    float aspect() const;

    static Mat4 PerspectiveProjection(float fieldOfView, float aspect, float nearClip, float farClip);
    static Mat4 OrthographicProjection(float size, float aspect, float nearClip, float farClip);
    Mat4 projection() const { return ProjectionFor(aspect()); }
    Mat4 ProjectionFor(float aspect) const;
    /// Holds over the fields above until it is reset.
    void SetProjection(const Mat4& projection) { customProjection_ = projection; }
    void ResetProjection() { customProjection_.reset(); }
    Mat4 worldToView() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    Vec3 ViewportToScreen(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const;
    /// Both start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const { return ViewportRay(ScreenToViewport({point, 0})); }

    /// Draws its view once, now, enabled or not. Throws `GraphicsError` where there is no usable GL.
    Bitmap Photograph(int width, int height) const;

    void OnActivated() override;
    void OnDeactivated() override;

private:
    Vec2 surfaceSize() const;

    std::optional<Mat4> customProjection_;
};

}  // namespace kova
