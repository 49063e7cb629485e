#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Canvas;
class Label;
class TextureImage;
class UIRect;

class UIHelper {
public:
    /// Reaches every control that is active now.
    static void ToggleAllSelectablesInteractability(bool interactable);
    /// As laid out, line breaks included. Empty without a label or a text.
    static std::vector<std::string> GetTextLines(const Ref<Label>& text);
    /// The pixel of the image's texture under a point of the screen, as seen by its canvas's camera.
    static Vec2 ScreenToTextureCoord(const TextureImage& image, Vec2 screenPos);
    /// Whether a touch on the target's position would land on it, or on something under it.
    static bool IsRaycastHitObject(const SceneObject& target, Canvas& canvas);
};

class RectUtilityExtensions {
public:
    static Vec2 GetRectSize(UIRect& rect);
    static Bounds GetRectBounds(UIRect& rect);  ///< In the world, flattened onto Z = 0.
};

}  // namespace kova
