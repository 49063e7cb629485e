/*
 * Takes pictures through a camera or from the finished screen, and cuts them to an area given in
 * world space. The camera path renders the whole view at a scale, projects the bounds to pixels at
 * that same scale, and crops. The fixed-width variant first works out the scale that gives the
 * wanted width. ScreenCaptureController feeds this from the bounds of an object in the scene.
 */
#include "game/framework/textures/ScreenshotUtility.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIRect.h"
#include "game/framework/widgets/UIHelper.h"

namespace kova {

namespace {

// Scales before rounding, so a screen position of 100.4 at scale 2 becomes pixel 201, not 200.
Vec2 PixelOf(const Camera& camera, Vec3 point, float scale) {
    const Vec3 onScreen = camera.WorldToScreen(point) * scale;
    return Vec2(RoundToInt(onScreen.x), RoundToInt(onScreen.y));
}

Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

Bitmap CutOut(const Bitmap& bitmap, Rect area) {
    // If the corners are the wrong way round, the sides come out negative. They are cut to 0 here.
    return bitmap.Cropped(int(area.x), int(area.y), std::max(int(area.width), 0), std::max(int(area.height), 0));
}

}  // namespace

Asset<Texture> ScreenshotUtility::RenderScreenshotTexture(const Camera& renderCamera, float scale) {
    const Vec2 size = Screen::size() * scale;
    return MakeAsset<Texture>(renderCamera.Photograph(RoundToInt(size.x), RoundToInt(size.y)));
}

Asset<Texture> ScreenshotUtility::CaptureScreenRenderTexture(const Camera& renderCamera, const Bounds& cropBounds,
                                                             float scale) {
    return MakeAsset<Texture>(CaptureScreenRenderPixels(renderCamera, cropBounds, scale));
}

Asset<Texture> ScreenshotUtility::CaptureScreenRenderTextureFixedWidth(const Camera& renderCamera,
                                                                       const Bounds& cropBounds, int width) {
    const Vec2 screen = Screen::size();
    // Clamped to the screen, so that only the visible part of the area counts towards the width.
    const auto screenX = [&](Vec3 point) { return Clamp(renderCamera.WorldToScreen(point).x, 0, screen.x); };
    const float span = cropBounds.size == kZero ? screen.x : screenX(cropBounds.max()) - screenX(cropBounds.min());

    // For an area from x 200 to 700 and a width of 250, the scale is 250 / 500 = 0.5. The crop
    // then runs from 100 to 350, which is 250 pixels. An area with no visible width gets scale 0
    // and is refused below.
    const float scale = span > 0 ? float(width) / span : 0;
    // The whole view is rendered before cropping, so its longer side has to fit as well. A span of
    // 10 and a width of 500 would make a 1000 pixel screen 50000 wide.
    if (scale <= 0 || std::max(screen.x, screen.y) * scale > Bitmap::kMaxSide) {
        Log::Error("The capture area covers too little of the screen.");
        return nullptr;
    }
    return CaptureScreenRenderTexture(renderCamera, cropBounds, scale);
}

PixelsInfo ScreenshotUtility::CaptureScreenRenderPixels(const Camera& renderCamera, const Bounds& cropBounds,
                                                        float scale) {
    const Asset<Texture> whole = RenderScreenshotTexture(renderCamera, scale);
    // Bounds of zero size stand for the whole picture.
    if (cropBounds.size == kZero) return whole->bitmap();
    return CutOut(whole->bitmap(), GetCropPixelsRect(*whole, renderCamera, cropBounds, scale));
}

Rect ScreenshotUtility::GetCropPixelsRect(const Texture& texture, const Camera& renderCamera, const Bounds& cropBounds,
                                          float scale) {
    const Vec2 size(texture.width(), texture.height());
    // The scale must be the one the texture was rendered with. Corners outside the view are moved
    // to the texture's edge.
    return Between(glm::clamp(PixelOf(renderCamera, cropBounds.min(), scale), Vec2(), size),
                   glm::clamp(PixelOf(renderCamera, cropBounds.max(), scale), Vec2(), size));
}

std::vector<Color> ScreenshotUtility::CropPixels(const Texture& texture, Rect cropRect) {
    const Bitmap cutOut = CutOut(texture.bitmap(), cropRect);
    std::vector<Color> colors(cutOut.pixels.size());
    std::ranges::transform(cutOut.pixels, colors.begin(), &Color32::ToColor);
    return colors;
}

std::vector<Color> ScreenshotUtility::CropPixels(const Texture& texture, const Camera& renderCamera,
                                                 const Bounds& cropBounds, float scale) {
    return CropPixels(texture, GetCropPixelsRect(texture, renderCamera, cropBounds, scale));
}

// The parameters are held by value because the routine goes on after its caller has returned. The
// result is written into the given texture, which has the new picture only once the routine has
// ended.
Routine ScreenshotUtility::CaptureScreenshot(Ref<Camera> renderCamera, Bounds cropBounds,
                                             Asset<Texture> resultTexture) {
    // The screen can be read only when the frame has been drawn.
    co_await EndOfFrame();
    const Rect area = Between(PixelOf(*renderCamera, cropBounds.min(), 1), PixelOf(*renderCamera, cropBounds.max(), 1));
    resultTexture->SetBitmap(CutOut(Graphics::CaptureScreen(), area));
}

KOVA_TYPE(ScreenCaptureController, Component) {
    KOVA_FIELDS(captureCamera, captureArea, useFixedTextureWidth, fixedTextureWidth);
}

Asset<Texture> ScreenCaptureController::Capture() const {
    if (!useFixedTextureWidth) return ScreenshotUtility::CaptureScreenRenderTexture(*captureCamera, GetCropBounds());
    // Can return null, when the area is too narrow on screen for the wanted width.
    return ScreenshotUtility::CaptureScreenRenderTextureFixedWidth(*captureCamera, GetCropBounds(), fixedTextureWidth);
}

Bounds ScreenCaptureController::GetCropBounds() const {
    // The order matters when the object has several of these: the collider wins over the renderer,
    // and that over the rect.
    if (const auto collider = captureArea->Get<Collider>()) return collider->bounds();
    if (const auto renderer = captureArea->Get<Renderer>()) return renderer->bounds();
    if (const auto rect = captureArea->Get<UIRect>()) return RectUtilityExtensions::GetRectBounds(*rect);
    return {};
}

bool ScreenInputHelper::IsScreenPointHitCollider(Vec2 screenPoint, const Collider& collider,
                                                 const Camera& renderCamera) {
    const Ray ray = renderCamera.ScreenRay(screenPoint);
    // Tests this collider alone, so other objects in front of it do not block the hit.
    return collider.CastRay(ray.origin, ray.direction).has_value();
}

}  // namespace kova
