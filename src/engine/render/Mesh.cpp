/*
 * Turns geometry into two strings of raw bytes and back. `Pack` copies vertices and indices just
 * as they lie in memory; `OnLoaded` decodes the stored bytes, checks them, and only then replaces
 * the geometry and measures its bounds.
 */
#include "engine/render/Mesh.h"

#include <cstring>

#include "engine/core/Reflection.h"

namespace kova {
namespace {

template <class T>
Value Packed(const std::vector<T>& items) {
    return std::string(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
}

template <class T>
std::vector<T> Unpacked(const Bytes& bytes) {
    // Rounds down to whole items: 14 bytes of indices give 3, and the last 2 bytes are not copied.
    std::vector<T> items(bytes.size() / sizeof(T));
    std::copy_n(bytes.data(), items.size() * sizeof(T), reinterpret_cast<std::uint8_t*>(items.data()));
    return items;
}

}  // namespace

KOVA_TYPE(Mesh, Resource) { KOVA_FIELDS(vertices_, indices_); }

Value Mesh::Pack(const Geometry& geometry) {
    return Value::Map({{"vertices", Packed(geometry.vertices)}, {"indices", Packed(geometry.indices)}});
}

Mesh::Mesh(Geometry geometry) : geometry_(std::move(geometry)), bounds_(geometry_.MeasureBounds()) {}

void Mesh::SetColors(std::span<const Color> colors) {
    if (colors.size() != geometry_.vertices.size()) throw std::length_error("A mesh takes one colour for each vertex.");
    for (std::size_t i = 0; i < colors.size(); ++i) geometry_.vertices[i].color = Color32::From(colors[i]);
    // Colours move no vertex, so the bounds still hold and only the revision changes.
    revision_.Advance();
}

void Mesh::OnLoaded() {
    Geometry loaded{Unpacked<Vertex>(std::exchange(vertices_, {})),
                    Unpacked<std::uint32_t>(std::exchange(indices_, {}))};
    const auto isOutside = [&](std::uint32_t index) { return index >= loaded.vertices.size(); };
    // Indices come in threes, and each must name a vertex: with 4 vertices, 3 is the highest
    // allowed. A throw here leaves `geometry_` and `bounds_` untouched.
    if (loaded.indices.size() % 3 != 0 || std::ranges::any_of(loaded.indices, isOutside)) {
        throw DataError(fmt::format("The mesh '{}' is damaged.", name()));
    }
    geometry_ = std::move(loaded);
    bounds_ = geometry_.MeasureBounds();
}

}  // namespace kova
