/*
 * Keeps GL copies of textures and meshes and refreshes one when it is bound and its original's
 * revision number has moved on. Both Bind methods go through CopyOf, which finds the copy by the
 * address of that number and tells whether to upload. Sweep later deletes the copies whose
 * originals have expired. GeometryBuffers also works on its own, for geometry that is replaced all
 * the time.
 */
#include "engine/render/gl/GpuCache.h"

#include <GLES3/gl3.h>

namespace kova {
namespace {

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

Color32 Premultiplied(Color32 color) {
    // Adding 127 rounds to the nearest step: 200 at alpha 128 becomes 25727 / 255, which is 100.
    const auto scaled = [&](int channel) { return std::uint8_t((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

}  // namespace

void GeometryBuffers::Upload(const Geometry& geometry, bool changesEveryFrame) {
    if (!layout) {
        glGenVertexArrays(1, &layout);
        glGenBuffers(2, buffers.data());
    }
    const GLenum usage = changesEveryFrame ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    // The vertex array records the index buffer and the attributes set below, so it must be bound
    // first; otherwise they would end up in whichever one was bound before.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::span(geometry.vertices).size_bytes(), geometry.vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(geometry.indices).size_bytes(), geometry.indices.data(), usage);

    // Each attribute remembers the buffer that is bound to GL_ARRAY_BUFFER at this moment. The
    // locations have to agree with the vertex shaders.
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(4, 2, GL_UNSIGNED_BYTE, offsetof(Vertex, glow));
}

void GeometryBuffers::Bind() const { glBindVertexArray(layout); }

// The names keep their old values, so the struct must not be bound again afterwards. Names of 0
// are ignored.
void GeometryBuffers::Delete() const {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(2, buffers.data());
}

GpuCache::Copy& GpuCache::CopyOf(const Revision& revision, bool& isStale) {
    Copy& copy = copies_[revision.number().get()];
    if (copy.revision == 0) copy.original = revision.number();
    // Stores the new number while comparing the old one, so a change from 3 to 4 is reported once.
    // A fresh copy holds 0, which differs from any number that has started counting.
    isStale = std::exchange(copy.revision, *revision.number()) != *revision.number();
    return copy;
}

void GpuCache::Bind(const Texture* texture) {
    // A missing or empty texture becomes white, which leaves a colour unchanged when multiplied.
    if (!texture || texture->bitmap().pixels.empty()) texture = &white_;
    bool isStale = false;
    Copy& copy = CopyOf(texture->revision(), isStale);
    if (!copy.texture) glGenTextures(1, &copy.texture);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    if (isStale) Upload(*texture, copy);
}

void GpuCache::Upload(const Texture& texture, Copy& copy) {
    const Bitmap& bitmap = texture.bitmap();
    auto [first, end] = texture.TakeChangedRows();
    // A new copy is 0 by 0, so its first upload comes through here as well. Fresh storage has
    // undefined contents, hence the range is widened to all rows.
    if (copy.width != bitmap.width || copy.height != bitmap.height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        copy.width = bitmap.width;
        copy.height = end = bitmap.height;
        first = 0;
    }

    // Whole rows are sent: at a width of 64, rows 2 up to 5 start at pixel 128 and cover 192
    // pixels.
    const auto changed = std::span(bitmap.pixels).subspan(first * bitmap.width, (end - first) * bitmap.width);
    premultiplied_.resize(changed.size());
    std::ranges::transform(changed, premultiplied_.begin(), [](Color32 color) { return Premultiplied(color); });
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, bitmap.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied_.data());

    // These settings are applied during an upload only, so a change to them shows once the
    // revision moves.
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (texture.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuCache::Bind(const Mesh& mesh) {
    bool isStale = false;
    Copy& copy = CopyOf(mesh.revision(), isStale);
    if (isStale) copy.geometry.Upload(mesh.geometry(), false);
    copy.geometry.Bind();
}

void GpuCache::Sweep() {
    std::erase_if(copies_, [](const auto& entry) {
        if (!entry.second.original.expired()) return false;
        // A copy holds either a texture or geometry; the unused names are 0, which GL skips.
        glDeleteTextures(1, &entry.second.texture);
        entry.second.geometry.Delete();
        return true;
    });
}

}  // namespace kova
