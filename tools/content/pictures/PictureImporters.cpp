// Pictures, drawn as SVG or rendered from templates. Each becomes a texture and a sprite under one path.
#include <regex>

#include "content/Importer.h"
#include "content/models/ShapeReader.h"
#include "content/pictures/Studio.h"
#include "content/pictures/Svg.h"
#include "content/text/Languages.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Texture.h"

namespace kova {
namespace {

/// Small pictures are drawn at twice their size, for screens with more pixels than the layout has units.
constexpr float kLargestDoubled = 256;

template <class T>
T Or(const Value& value, T fallback) {
    return value.isNull() ? fallback : FromValue<T>(value);
}

/// A list, or one number for all.
template <class Vector>
Vector Spelt(const Value& value, Vector fallback) {
    // A border of 8 means 8 on all four sides, and a size of 64 is a square.
    return value.isNumber() ? Vector(value.AsFloat()) : Or(value, fallback);
}

/// Gives what `make` throws the place of `where`.
template <class Make>
auto Blaming(const Value& where, Make make) {
    try {
        return make();
    } catch (const std::exception& error) {
        where.Fail(error.what());
    }
}

// The texture and the sprite share a path and differ by type; the sprite finds its texture by that
// path. Without options the picture does not repeat, has its pivot in the middle and no border.
void AddPicture(Output& output, const std::string& path, const Bitmap& bitmap, float density,
                const Value& options = {}) {
    output.AddAsset(
        path, TypeOf<Texture>(),
        Value::Map({{"file", bitmap.EncodePng()}, {"repeats", Or(options["repeats"], false)}, {"hasMipmaps", true}}));
    output.AddAsset(path, TypeOf<Sprite>(),
                    Value::Map({{"texture", path},
                                {"density", double(density)},
                                {"pivot", ToValue(Or(options["pivot"], Vec2(0.5f)))},
                                {"border", ToValue(Spelt(options["border"], Vec4()))}}));
}

void ImportSvg(Source& source, Output& output) {
    AddPicture(output, source.resourcePath(), RasteriseSvg(source.text(), 1), 1);
}

/// The markup of an SVG file, scaled into a square of the picture that borrows it.
std::string Borrowed(Source& source, const Value& layer, float pictureWidth) {
    layer.AllowOnly({"file", "box", "color"});
    Value path = "content/" + layer.Require("file").AsString() + ".svg";
    path.origin = layer.origin;
    const std::string& document = source.ReadFile(path);

    std::smatch root;
    // Captures the width from the viewBox. What follows the opening tag is the content to borrow,
    // so the tag itself, with its size, is left behind.
    if (!std::regex_search(document, root, std::regex(R"(<svg[^>]*viewBox="0 0 ([0-9.]+)[^>]*>)"))) {
        layer.Fail("That file needs a viewBox that starts at 0 0.");
    }
    std::string markup = ReplaceAll(root.suffix().str(), "</svg>", "");
    // Recolours just what is written exactly as "#fff" in quotes; other spellings of white and
    // other colours stay.
    if (const Value* color = layer.Find("color"))
        markup = ReplaceAll(markup, "\"#fff\"", '"' + color->AsString() + '"');

    // The box is [x, y, width]. A file with a viewBox 24 wide in the box [10, 10, 48] is scaled by
    // 2. Without a box it fills the width of the picture.
    const Vec3 box = Or(layer["box"], Vec3(0, 0, pictureWidth));
    return fmt::format(R"~(<g transform="translate({} {}) scale({})">{}</g>)~", box.x, box.y,
                       box.z / *ParseFloat(root.str(1)), markup);
}

std::string MarkupOf(Source& source, const Value& body, float pictureWidth) {
    // A map borrows a file, a list holds layers that may be lists themselves, and anything else is
    // markup as it stands. Layers are joined in order, so later ones are drawn on top.
    if (body.isMap()) return Borrowed(source, body, pictureWidth);
    if (!body.isList()) return body.AsString();

    std::string markup;
    for (const Value& layer : body.items()) markup += MarkupOf(source, layer, pictureWidth);
    return markup;
}

void ImportPicture(Source& source, Output& output, const std::string& path, const Value& picture) {
    picture.AllowOnly({"svg", "size", "viewBox", "density", "border", "pivot", "repeats"});
    const Vec2 size = Spelt(picture.Require("size"), Vec2());
    // A viewBox lets the markup use units of its own. Borrowed files are placed in these units
    // too, which is why MarkupOf gets the view's width and not the picture's.
    const Vec2 view = Spelt(picture["viewBox"], size);
    // The longer side decides: 256 by 64 is doubled, 300 by 64 is not. The sprite gets the same
    // density that the drawing was made with, so its size in the layout does not change.
    const float density = Or(picture["density"], std::max(size.x, size.y) <= kLargestDoubled ? 2.f : 1.f);
    const Value& body = picture.Require("svg");
    const std::string document = fmt::format(R"(<svg width="{}" height="{}" viewBox="0 0 {} {}">{}</svg>)", size.x,
                                             size.y, view.x, view.y, MarkupOf(source, body, view.x));
    AddPicture(output, path, Blaming(body, [&] { return RasteriseSvg(document, density); }), density, picture);
}

void ImportPictures(Source& source, Output& output) {
    for (const auto& [path, picture] : source.yaml().members())
        output.Try([&] { ImportPicture(source, output, path, picture); });
}

/// Lays a picture over its own silhouette, grown by `width` pixels.
Bitmap Outlined(const Bitmap& picture, float width, Color color) {
    // One pixel more than the width, because the outline fades out over that last pixel.
    const int reach = CeilToInt(width) + 1;
    // The search below reads the untouched picture; on the result it would take finished outline
    // for silhouette and keep growing. The size stays the same, so an outline is cut off at the
    // edges.
    Bitmap outlined = picture;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color own = picture.at(x, y).ToColor();
            // Nothing behind an opaque pixel can show, which also spares the search around it.
            if (own.a == 1) continue;
            float cover = 0;
            for (int v = std::max(0, y - reach); v <= std::min(picture.height - 1, y + reach); ++v) {
                for (int u = std::max(0, x - reach); u <= std::min(picture.width - 1, x + reach); ++u) {
                    // Halos and shadows are faint, and get no outline.
                    const float solid = InverseLerp(160, 255, picture.at(u, v).a);
                    // Full cover up to `width` pixels away, then a fade over one more: with a
                    // width of 2, a distance of 2 gives 1, 2.5 gives 0.5 and 3 gives 0.
                    if (solid > 0) cover = std::max(cover, solid * Clamp01(width + 1 - Length(Vec2(u - x, v - y))));
                }
            }
            // The outline lies behind the picture and fills what the pixel leaves open. A half
            // transparent pixel with full cover and an opaque outline gets 0.5 from each, and an
            // alpha of 1.
            const float under = cover * color.a * (1 - own.a);
            const float alpha = own.a + under;
            // Where neither has any alpha, the division would be by 0; the copied pixel stays.
            if (alpha > 0) outlined.at(x, y) = Color32::From(Lerp(own, color, under / alpha).WithAlpha(alpha));
        }
    }
    return outlined;
}

/// Draws SVG, in the picture's own pixels, over an opaque picture.
void DrawOver(Bitmap& picture, Source& source, const Value& body) {
    const std::string document = fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", picture.width, picture.height,
                                             MarkupOf(source, body, float(picture.width)));
    const Bitmap drawing = Blaming(body, [&] { return RasteriseSvg(document, 1); });
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color ink = drawing.at(x, y).ToColor();
            // The ink's alpha serves as the weight of the mix and is set to 1 in the colour.
            // Otherwise half transparent ink would bring an opaque pixel down to 0.75.
            picture.at(x, y) = Color32::From(Lerp(picture.at(x, y).ToColor(), ink.WithAlpha(1), ink.a));
        }
    }
}

Ref<SceneObject> StageActor(Source& source, Studio& studio, const Value& actor) {
    const Value& path = actor.Require("template");
    source.Use(path);
    if (const Value* clip = actor.Find("clip")) source.Use(*clip);
    return Blaming(path, [&] { return studio.Stage(path.AsString(), Or(actor["clip"], std::string())); });
}

/// Stages the render's template, or its whole cast, and gives the points that the picture has to hold.
std::vector<Vec3> StageRender(Source& source, Studio& studio, const Value& render) {
    std::vector<Ref<SceneObject>> subjects;
    // Without a cast, the render itself is read as the one actor, with its own `template` and
    // `clip`.
    if (!render.Find("cast")) subjects.push_back(StageActor(source, studio, render));
    for (const Value& actor : render["cast"].items()) {
        actor.AllowOnly({"template", "clip", "at", "turn", "scale", "scenery"});
        const Ref<SceneObject> stand = StageActor(source, studio, actor);
        const WrittenPose pose = WrittenPose::Read(actor);
        stand->SetLocalPose(pose.at, Euler(pose.turn), pose.scale);
        // Scenery is staged and seen, but the picture is not framed to hold it.
        if (!Or(actor["scenery"], false)) subjects.push_back(stand);
    }
    // After the whole cast is staged, so that the time passes for all of them, and before the
    // outlines are taken, which have to match the moment of the picture.
    studio.Wait(Or(render["time"], 0.f));

    std::vector<Vec3> outline;
    for (Ref<SceneObject> subject : subjects) {
        if (const Value* focus = render.Find("focus")) {
            // Narrows the framing to one part, which each subject must have; the rest of the
            // subject remains on stage.
            subject = subject->FindDescendant(focus->AsString());
            if (!subject) focus->Fail(fmt::format("The template has no part '{}'.", focus->AsString()));
        }
        std::ranges::copy(Studio::OutlineOf(*subject), std::back_inserter(outline));
    }
    return outline;
}

void ImportRender(Source& source, Output& output, const std::string& path, const Value& render) {
    render.AllowOnly({"template", "cast", "clip", "time", "focus", "size", "turn", "pitch", "roll", "zoom", "shift",
                      "outline", "outlineColor", "backdrop", "pivot", "overlay"});
    // Becomes whole pixels here; fractions are dropped.
    const glm::ivec2 size = Spelt(render["size"], Vec2(256));
    const Studio::Angle usual;
    Studio studio;
    // The stage is set up while the arguments are evaluated, so the camera is framed around what
    // is already there.
    studio.Frame(StageRender(source, studio, render),
                 {Or(render["turn"], usual.turn), Or(render["pitch"], usual.pitch), Or(render["roll"], usual.roll),
                  Or(render["zoom"], usual.zoom), Or(render["shift"], usual.shift)},
                 float(size.x) / float(size.y));

    Camera& camera = studio.camera();
    if (const Value* backdrop = render.Find("backdrop")) {
        const auto colors = FromValue<std::vector<Color>>(*backdrop);
        if (colors.size() != 2) backdrop->Fail("Expected [top colour, bottom colour].");
        Atmosphere& air = *camera.Get<Atmosphere>();
        air.backdropTop = colors[0];
        // The air has three colours and content gives two, so the middle one is halfway between
        // them.
        air.backdropMiddle = Lerp(colors[0], colors[1], 0.5f);
        air.backdropBottom = colors[1];
    } else {
        camera.clear = CameraClear::Color;
        camera.clearColor = kClear;
    }

    // Twice the size and scaled down, which is kinder to thin lines than smoothed edges alone.
    Bitmap picture = Blaming(render, [&] { return camera.Photograph(2 * size.x, 2 * size.y).Halved(); });
    // Works on the halved picture, so the width is in final pixels, and comes before the overlay,
    // which therefore gets no outline.
    if (const Value* outline = render.Find("outline")) {
        picture = Outlined(picture, outline->AsFloat(), Or(render["outlineColor"], Color::Hex(0x0E1630)));
    }
    if (const Value* overlay = render.Find("overlay")) DrawOver(picture, source, *overlay);
    // Each language's path gets the same picture. The render doubles as the options, of which it
    // may write `pivot`; `border` and `repeats` are not among its keys and keep their defaults.
    for (const std::string& each : PathsInEveryLanguage(path)) AddPicture(output, each, picture, 1, render);
}

void ImportRenders(Source& source, Output& output) {
    for (const auto& [path, render] : source.yaml().members())
        output.Try([&] { ImportRender(source, output, path, render); });
}

}  // namespace

KOVA_IMPORTER({.suffix = ".svg", .import = ImportSvg, .isCached = true});
KOVA_IMPORTER({.suffix = ".pictures.yaml", .import = ImportPictures, .isCached = true});
KOVA_IMPORTER({.suffix = ".renders.yaml",
               .import = ImportRenders,
               .stage = ImportStage::Renders,
               .isCached = true,
               .alsoCode = {"src/engine/render"}});

}  // namespace kova
