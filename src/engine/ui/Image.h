#pragma once

#include "engine/ui/Graphic.h"

namespace kova {

class Sprite;
class Texture;

/// How a sprite meets a rectangle of another shape. One with a border is always sliced.
enum class ImageFit { Contain, Cover, Stretch, Tile };

/// Where a partly filled image starts. The round ones start at the top.
enum class ImageFill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A sprite or, without one, a rounded box that is sharp at any size.
class Image : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    ImageFit fit = ImageFit::Contain;
    ImageFill fill = ImageFill::FromLeft;
    Color shade;  ///< Multiplies the colour more and more towards the bottom.
    DropShadow shadow;
    bool needsSprite = false;  ///< Shows nothing, rather than a box, while it has none.

    // The box
    float radius = 0;
    float blur = 0;
    float border = 0;
    Color borderColor;
    float lip = 0;    ///< The height of a darker side under the box, which makes it look raised.
    float gloss = 0;  ///< The opacity of a highlight on its upper half.
    float slant = 0;  ///< How far its top leans to the right, as a fraction of its height.

    const Asset<Sprite>& sprite() const { return sprite_; }
    void SetSprite(const Asset<Sprite>& sprite) { sprite_ = sprite; }

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    void SizeToSprite();

    void Paint(Painter& painter) override;

private:
    void PaintPart(Painter& painter, Rect area) const;
    void PaintBox(Painter& painter, Rect area) const;
    void PaintSprite(Painter& painter, Rect area, Color top, Color bottom) const;

    Asset<Sprite> sprite_;
    float fillAmount_ = 1;
};

/// Shows a texture that is no sprite: a download, a film's frame, a camera's picture. Nothing while it has none.
class TextureImage : public Graphic {
public:
    static void Describe(TypeBuilder<TextureImage>& type);

    Asset<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void Paint(Painter& painter) override;
};

}  // namespace kova
