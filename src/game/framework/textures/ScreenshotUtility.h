#pragma once

#include "engine/scene/Component.h"
#include "game/framework/textures/TextureTransformUtility.h"

namespace kova {

class Camera;

/// Pictures of what a camera sees. Crop boxes are in world space, and an empty one means the whole view.
class ScreenshotUtility {
public:
    /// At the screen's size times `scale`.
    static Asset<Texture> RenderScreenshotTexture(const Camera& renderCamera, float scale = 1);
    static Asset<Texture> CaptureScreenRenderTexture(const Camera& renderCamera, const Bounds& cropBounds,
                                                     float scale = 1);
    /// Scaled so that the cut-out is `width` pixels wide. Logs an error and gives none when too little is on screen.
    static Asset<Texture> CaptureScreenRenderTextureFixedWidth(const Camera& renderCamera, const Bounds& cropBounds,
                                                               int width);
    static PixelsInfo CaptureScreenRenderPixels(const Camera& renderCamera, const Bounds& cropBounds, float scale = 1);

    static Rect GetCropPixelsRect(const Texture& texture, const Camera& renderCamera, const Bounds& cropBounds,
                                  float scale = 1);
    static std::vector<Color> CropPixels(const Texture& texture, Rect cropRect);
    static std::vector<Color> CropPixels(const Texture& texture, const Camera& renderCamera, const Bounds& cropBounds,
                                         float scale = 1);

    /// Cuts a box out of the finished screen, overlays and all, at the end of this frame.
    static Routine CaptureScreenshot(Ref<Camera> renderCamera, Bounds cropBounds, Asset<Texture> resultTexture);
};

/// Photographs the part of a camera's view that one object covers.
class ScreenCaptureController : public Component {
public:
    static void Describe(TypeBuilder<ScreenCaptureController>& type);

    Ref<Camera> captureCamera;
    Ref<SceneObject> captureArea;  ///< By its collider, renderer or rectangle; the whole view if it has none.
    bool useFixedTextureWidth = false;
    int fixedTextureWidth = 1024;

    Asset<Texture> Capture() const;
    virtual Bounds GetCropBounds() const;
};

class ScreenInputHelper {
public:
    static bool IsScreenPointHitCollider(Vec2 screenPoint, const Collider& collider, const Camera& renderCamera);
};

}  // namespace kova
