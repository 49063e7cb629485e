/*
 * Checks and adjusts an SVG as an XML tree, then has SDL_image draw the adjusted text and copies
 * the result into a `Bitmap`. `Prepare` must run before the tree is saved, since the rasteriser
 * sees just what was saved.
 */
#include "content/pictures/Svg.h"

#include <SDL_image.h>

#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Text.h"
#include "engine/core/Value.h"

namespace kova {
namespace {

constexpr std::string_view kElements[] = {"svg",     "g",     "defs",     "path",    "rect",           "circle",
                                          "ellipse", "line",  "polyline", "polygon", "linearGradient", "radialGradient",
                                          "stop",    "title", "desc"};

/// The rasteriser takes a gradient's place within its shape only in per cent.
void SpellInPerCent(pugi::xml_node gradient) {
    // Such gradients hold coordinates in the drawing's own units, not shares of the shape, so they
    // stay as they are.
    if (std::string_view(gradient.attribute("gradientUnits").value()) == "userSpaceOnUse") return;
    for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "fx", "fy", "r"}) {
        pugi::xml_attribute attribute = gradient.attribute(name);
        // A share of 0.25 becomes 25%. pugixml ignores an assignment to an absent attribute, so
        // none is added here.
        if (const auto share = ParseFloat(attribute.value())) attribute = fmt::format("{}%", *share * 100).c_str();
    }
}

void Prepare(pugi::xml_node element) {
    const std::string_view name = element.name();
    if (std::ranges::count(kElements, name) == 0) {
        throw DataError(
            fmt::format("<{}> cannot be drawn. Pictures are made of {}.", name, fmt::join(kElements, ", ")));
    }
    if (name == "radialGradient") {
        for (const char* unsaid : {"cx", "cy", "r"}) {
            if (!element.attribute(unsaid)) element.append_attribute(unsaid) = "50%";
        }
    }
    if (name.ends_with("Gradient")) SpellInPerCent(element);
    // Text and comments are passed over; each nested element must be in the list too, at whatever
    // depth.
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) Prepare(child);
    }
}

}  // namespace

Bitmap RasteriseSvg(std::string document, float density) {
    pugi::xml_document xml;
    if (const auto parsed = xml.load_string(document.c_str()); !parsed) {
        throw DataError(
            fmt::format("The SVG is damaged near '{}': {}.", document.substr(parsed.offset, 30), parsed.description()));
    }
    const pugi::xml_node root = xml.document_element();
    Prepare(root);
    // A missing attribute reads as 0 and is refused below. A width of 24 at density 2.5 gives 60
    // pixels.
    const int width = RoundToInt(root.attribute("width").as_float() * density);
    const int height = RoundToInt(root.attribute("height").as_float() * density);
    if (width < 1 || height < 1) throw DataError("An SVG picture needs a width and a height.");
    Bitmap bitmap = Bitmap::Filled(width, height);

    std::ostringstream prepared;
    xml.save(prepared, "", pugi::format_raw | pugi::format_no_declaration);
    document = prepared.str();
    // SDL reads these bytes in place without copying them, so `document` must stay unchanged until
    // the surface is loaded.
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), int(document.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    if (!surface) throw DataError(fmt::format("Cannot draw the SVG: {}", IMG_GetError()));

    // The surface starts at the top and the bitmap at the bottom: of 60 rows, row 0 goes to 59.
    // The surface may differ in size from the bitmap, hence both `min` calls.
    for (int row = 0; row < std::min(height, surface->h); ++row) {
        const auto* pixels =
            reinterpret_cast<const Color32*>(static_cast<char*>(surface->pixels) + row * surface->pitch);
        std::copy_n(pixels, std::min(width, surface->w), &bitmap.at(0, height - 1 - row));
    }
    SDL_FreeSurface(surface);
    return bitmap;
}

}  // namespace kova
