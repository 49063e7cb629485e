/*
 * Draws a sprite, or a rounded box where there is none, cut down to its filled share. `Paint`
 * settles what is visible, then hands a rectangle to `PaintPart`, which chooses between `PaintBox`
 * and `PaintSprite`. The slant and the clips live in the painter's state, so they are set before
 * the pieces they apply to are added. A sprite ends up sliced, tiled or as a single quad, coloured
 * from top to bottom.
 */
#include "engine/ui/Image.h"

#include "engine/ui/paint/Painter.h"

namespace kova {
namespace {

constexpr Color kLipShade{0.56f, 0.5f, 0.58f, 1};
constexpr float kGlossInset = 3;

Rect Shifted(Rect area, Vec2 offset) { return {area.x + offset.x, area.y + offset.y, area.width, area.height}; }

Rect Centred(Vec2 centre, Vec2 size) { return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}; }

// Takes the missing share off the side opposite the start: at 0.25 from the left, an area 200 wide
// loses 150 on its right.
Rect FilledPart(Rect area, ImageFill fill, float amount) {
    const Vec2 missing = area.size() * (1 - amount);
    return Insets{fill == ImageFill::FromRight ? missing.x : 0, fill == ImageFill::FromBottom ? missing.y : 0,
                  fill == ImageFill::FromLeft ? missing.x : 0, fill == ImageFill::FromTop ? missing.y : 0}
        .Shrink(area);
}

// Y points up, so 0 turns is (0, 1), straight up, and a quarter turn is (1, 0), to the right.
Vec2 ClockHand(float turns) { return {std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)}; }

void AddSlicedSprite(Painter& painter, const Sprite& sprite, Rect area, Color top, Color bottom) {
    const Vec2 low{sprite.border.x, sprite.border.y};
    const Vec2 high{sprite.border.z, sprite.border.w};
    // Borders that don't fit shrink together: 20 + 20 in a width of 30 gives 0.75, so each takes
    // 15 and they meet. The floor of 1 avoids dividing by zero on an axis without borders.
    const Vec2 squeeze = glm::min(area.size() / glm::max(low + high, 1.f), 1.f);
    const Vec2 uvPerUnit = sprite.uv.size() / sprite.size();
    const Rect uv = sprite.uv;
    painter.AddSliced(sprite.texture, {area.min(), area.min() + low * squeeze, area.max() - high * squeeze, area.max()},
                      {uv.min(), uv.min() + low * uvPerUnit, uv.max() - high * uvPerUnit, uv.max()}, top, bottom);
}

void AddTiledSprite(Painter& painter, const Sprite& sprite, Rect area, Color top, Color bottom) {
    const auto colorAt = [&](float y) { return Lerp(bottom, top, InverseLerp(area.y, area.max().y, y)); };
    // At least one unit, or the loops below would never advance for a sprite without size.
    const Vec2 tile = glm::max(sprite.size(), 1.f);
    for (float y = area.y; y < area.max().y; y += tile.y) {
        for (float x = area.x; x < area.max().x; x += tile.x) {
            const Vec2 size = glm::min(tile, area.max() - Vec2(x, y));
            // The last tile is cut, not squeezed: where 20 units are left for a tile of 40, half
            // of its texture is shown.
            const Vec2 uvSize = sprite.uv.size() * size / tile;
            painter.AddQuad(sprite.texture, {x, y, size.x, size.y}, {sprite.uv.x, sprite.uv.y, uvSize.x, uvSize.y},
                            colorAt(y + size.y), colorAt(y));
        }
    }
}

}  // namespace

KOVA_ENUM(ImageFit, Contain, Cover, Stretch, Tile);
KOVA_ENUM(ImageFill, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise);

KOVA_TYPE(Image, Graphic) {
    KOVA_FIELDS(sprite_, fit, fill, shade, shadow, needsSprite, radius, blur, border, borderColor, lip, gloss, slant);
    KOVA_PROPERTY(fillAmount_, SetFillAmount);
    KOVA_METHODS(SetSprite, SetFillAmount, SizeToSprite);
}

void Image::SizeToSprite() {
    if (sprite_) uiRect().SetSize(sprite_->size());
}

void Image::Paint(Painter& painter) {
    if (needsSprite && !sprite_) return;

    const Rect area = uiRect().rect();
    if (fillAmount_ <= 0 || area.width <= 0 || area.height <= 0 || painter.IsClippedAway(area)) return;
    if (slant != 0) painter.Slant(slant, area.center().y);
    if (fillAmount_ >= 1) return PaintPart(painter, area);

    if (fill != ImageFill::Clockwise && fill != ImageFill::Anticlockwise) {
        const Rect part = FilledPart(area, fill, fillAmount_);
        // A box is made smaller rather than clipped, so its rounded corners stay whole; a sprite
        // is clipped, so its picture keeps its scale.
        if (!sprite_) return PaintBox(painter, part);
        painter.ClipTo(part);
        return PaintPart(painter, area);
    }

    // A clip must be convex, so the wedge is painted half a turn at a time.
    const Painter::State unclipped = painter.state;
    // Anticlockwise, the wedge ends at the top instead of starting there: a quarter runs from
    // -0.25 to 0.
    const float start = fill == ImageFill::Clockwise ? 0 : -fillAmount_;
    for (float done = 0; done < fillAmount_; done += 0.5f) {
        // Clips add up, so without this the second half would also be cut by the first and vanish.
        // A fill of 0.75 is painted as 0 to 0.5, then 0.5 to 0.75.
        painter.state = unclipped;
        painter.ClipToLeftOf(area.center(), -ClockHand(start + done));
        painter.ClipToLeftOf(area.center(), ClockHand(start + std::min(done + 0.5f, fillAmount_)));
        PaintPart(painter, area);
    }
}

void Image::PaintPart(Painter& painter, Rect area) const {
    if (!sprite_) return PaintBox(painter, area);

    const Color shadowColor = shadow.color.WithAlpha(shadow.color.a * alpha());
    if (shadowColor.a > 0) PaintSprite(painter, Shifted(area, shadow.offset), shadowColor, shadowColor);
    PaintSprite(painter, area, color(), color() * shade);
}

void Image::PaintBox(Painter& painter, Rect area) const {
    const auto addPlain = [&](Rect box, float boxBlur, float rim, Color boxColor) {
        painter.AddBox(box, radius, boxBlur, rim, boxColor, boxColor);
    };
    // Face and lip are equally tall and lie one lip apart: in an area 50 high with a lip of 6 both
    // are 44, and 6 of the lower one show.
    const Rect face = Insets{.bottom = lip}.Shrink(area);

    addPlain(Shifted(area, shadow.offset), shadow.blur, 0, shadow.color.WithAlpha(shadow.color.a * alpha()));
    if (lip > 0) addPlain(Insets{.top = lip}.Shrink(area), 0, 0, color() * shade * kLipShade);
    painter.AddBox(face, radius, blur, 0, color(), color() * shade);
    if (gloss > 0) {
        const Rect upper = Insets{kGlossInset, kGlossInset, kGlossInset, face.height / 2}.Shrink(face);
        const Color light = kWhite.WithAlpha(gloss * alpha());
        painter.AddBox(upper, std::max(radius - kGlossInset, 0.f), 0, 0, light, light.WithAlpha(light.a / 5));
    }
    // A box that is nothing but its rim keeps it; any other fades as a whole.
    if (border > 0)
        addPlain(face, blur, border, borderColor.WithAlpha(borderColor.a * (color() == kClear ? 1 : alpha())));
}

void Image::PaintSprite(Painter& painter, Rect area, Color top, Color bottom) const {
    const Sprite& sprite = *sprite_;
    if (!sprite.texture) return;
    if (sprite.border != Vec4()) return AddSlicedSprite(painter, sprite, area, top, bottom);
    if (fit == ImageFit::Tile) return AddTiledSprite(painter, sprite, area, top, bottom);

    const Vec2 zoom = area.size() / sprite.size();
    Rect uv = sprite.uv;
    // For an area of 200 x 100 and a sprite of 50 x 50 the zoom is (4, 2): Contain draws 100 x 100
    // in the middle, Cover fills the area with half the texture's height, and Stretch changes
    // neither.
    if (fit == ImageFit::Contain) area = Centred(area.center(), sprite.size() * std::min(zoom.x, zoom.y));
    if (fit == ImageFit::Cover) uv = Centred(uv.center(), uv.size() * zoom / std::max(zoom.x, zoom.y));
    painter.AddQuad(sprite.texture, area, uv, top, bottom);
}

KOVA_TYPE(TextureImage, Graphic) { KOVA_FIELDS(texture, uvRect); }

void TextureImage::Paint(Painter& painter) {
    if (texture) painter.AddQuad(texture, uiRect().rect(), uvRect, color(), color());
}

}  // namespace kova
