/*
 * Draws lists of calls into an offscreen picture through GLES 3 and passes the finished picture to
 * a bitmap, a texture or the window. BeginPicture picks the framebuffers, Draw renders one view
 * into them, and ResolveEdges has to run before any of the three outputs when edges are smooth.
 * Within a view the order is shadow map, clear, solid calls, backdrop, see-through calls. GL state
 * carries over from call to call, so each step sets what it depends on. Colours are premultiplied
 * by alpha until ReadPicture undoes it.
 */
#include "engine/render/gl/Gpu.h"

#include <GLES3/gl3.h>

#include "engine/platform/Window.h"
#include "engine/render/gl/Shaders.h"

namespace kova {
namespace {

// GLES 3 promises at least this many samples for an RGBA8 renderbuffer, so no query is needed.
constexpr int kSamples = 4;
/// Shadows are looked up this far off a surface, so that it doesn't shade itself.
constexpr float kShadowLiftPixels = 1.9f;
// Counts sizes, not frames: a fifth size pushes out the one that has gone unused the longest.
constexpr std::size_t kPicturesKept = 4;
/// Keeps the shaders' clock small enough for a float; every pattern that it drives repeats within this.
constexpr double kClockPeriod = 1000;

// Empty until the first Get, because building a Gpu compiles shaders.
AppState<std::optional<Gpu>> instance;

void Enable(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

// Serves the surface programs as well as the backdrop's own. With a plain clear all three stops
// get the clear colour, so any mix of them is that colour too.
void SetBackdrop(const Program& program, const View& view) {
    const bool isPlain = view.clear == CameraClear::Color;
    program.SetRgb(Uniform::backdropBottom, isPlain ? view.clearColor : view.ambience.backdropBottom);
    program.SetRgb(Uniform::backdropMiddle, isPlain ? view.clearColor : view.ambience.backdropMiddle);
    program.SetRgb(Uniform::backdropTop, isPlain ? view.clearColor : view.ambience.backdropTop);
}

void SetView(const Program& program, const View& view) {
    const Ambience& air = view.ambience;
    program.Set(Uniform::toClip, view.toClip);
    program.Set(Uniform::eye, view.eye);
    // The remainder is taken in double and narrowed afterwards; a float that had counted for days
    // would move in visible steps.
    program.Set(Uniform::time, float(std::fmod(Time::unscaledNow(), kClockPeriod)));
    program.Set(Uniform::toSun, air.toSun());
    program.Set(Uniform::viewRows, Vec2(view.pixels.y, 1 / view.pixels.height));
    // Ranges go over as reciprocals, so the shader can multiply: fog from 10 to 30 gives 0.05. The
    // floor of 0.01 avoids a division by zero when start and end meet, and a pit without depth
    // gets the factor 0.
    program.Set(Uniform::fogRanges, Vec4(air.fogStart, 1 / std::max(air.fogEnd - air.fogStart, 0.01f), air.pitTop,
                                         air.pitDepth > 0 ? 1 / air.pitDepth : 0));
    SetBackdrop(program, view);
    // Without a sun view, ProgramFor leaves out SHADOWED, so these values have no reader.
    if (!view.sunView) return;
    program.Set(Uniform::toSunClip, view.sunView->toClip);
    program.Set(Uniform::shadowPixel, 1.f / SunView::kPixels);
    // The lift grows with the area that one shadow pixel covers: a pixel of 0.02 units lifts the
    // lookup by 0.038.
    program.Set(Uniform::shadowLift, view.sunView->pixelSize * kShadowLiftPixels);
}

void SetSurface(const Program& program, const Surface& surface, const Ambience& air) {
    program.Set(Uniform::color, surface.color.WithAlpha(Clamp01(surface.color.a)));
    program.SetRgb(Uniform::sunColor, air.sunColor * surface.lightColor);
    program.SetRgb(Uniform::shadeColor, air.shadeColor * surface.shadeColor);
    program.Set(Uniform::rimColor, surface.rimColor);
    program.Set(Uniform::flashColor, surface.flashColor);
    program.Set(Uniform::uvScaleAndOffset, Vec4(surface.textureScale, surface.textureOffset));
    program.Set(Uniform::blend, surface.blend);
    program.Set(Uniform::holoDirection, Vec3(surface.holoDirection));
    program.Set(Uniform::impactPower, surface.impactPower);
    program.Set(Uniform::additive, surface.blending == Blending::Additive ? 1.f : 0.f);
}

/// Light added to a clear pixel has no alpha, so it is given the least that can carry it.
Color32 Straightened(Color32 color) {
    // Taking the largest channel as alpha keeps the quotients within 255. Added light of (100, 50,
    // 0) with alpha 0 becomes (255, 128, 0) with alpha 100, which gives the same light once
    // multiplied again.
    const int alpha = std::max({color.r, color.g, color.b, color.a});
    // Leaves early for an empty pixel, which would divide by zero, and for an opaque one, where
    // the scaling changes nothing.
    if (alpha == 0 || color.a == 255) return color;
    const auto scaled = [&](int channel) { return std::uint8_t((channel * 255 + alpha / 2) / alpha); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), std::uint8_t(alpha)};
}

}  // namespace

// Window::Require runs on each call and ahead of the constructor, whose GL calls need a context.
Gpu& Gpu::Get() {
    Window::Require();
    return *instance ? **instance : instance->emplace();
}

Gpu::Gpu()
    : backdrop_("", shaders::kBackdropVertex, shaders::kBackdropFragment),
      caster_("", shaders::kCasterVertex, shaders::kCasterFragment) {
    // The source factor is 1 because colours arrive already multiplied by alpha. A source with
    // colour but no alpha therefore adds light, so additive and solid blending can share this one
    // setting.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

// Afterwards pictures_.back() has the wanted size, which the other methods rely on. The list runs
// from least to most recently used.
void Gpu::UsePictureOfSize(int width, int height) {
    const auto fits = [&](const Picture& picture) { return picture.width == width && picture.height == height; };
    if (const auto kept = std::ranges::find_if(pictures_, fits); kept != pictures_.end()) {
        // Moves the match to the end and keeps the order of the rest: using B in A, B, C, D gives
        // A, C, D, B, so A is the next to go.
        std::rotate(kept, kept + 1, pictures_.end());
        return;
    }
    if (pictures_.size() == kPicturesKept) {
        // A multisampled framebuffer that was never needed still has the name 0, which GL's delete
        // calls ignore.
        for (const Framebuffer& framebuffer : {pictures_.front().plain, pictures_.front().multisampled}) {
            glDeleteFramebuffers(1, &framebuffer.name);
            glDeleteRenderbuffers(2, framebuffer.storage.data());
        }
        pictures_.erase(pictures_.begin());
    }
    pictures_.push_back({width, height});
}

// Makes the storage on first use and does nothing after that. The size comes from the last
// picture, so `framebuffer` must belong to it. With 0 samples the storage is an ordinary
// single-sampled one.
void Gpu::Allocate(Framebuffer& framebuffer, int samples) const {
    if (framebuffer.name) return;
    const Picture& picture = pictures_.back();
    glGenFramebuffers(1, &framebuffer.name);
    glGenRenderbuffers(2, framebuffer.storage.data());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name);
    const auto attach = [&](GLuint storage, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, picture.width, picture.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    };
    attach(framebuffer.storage[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(framebuffer.storage[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void Gpu::BeginPicture(int width, int height, bool hasSmoothEdges) {
    cache_.Sweep();
    UsePictureOfSize(width, height);
    Picture& picture = pictures_.back();
    // Needed even with smooth edges, because the samples are resolved into it and all output is
    // taken from it.
    Allocate(picture.plain, 0);
    if (hasSmoothEdges) Allocate(picture.multisampled, kSamples);
    isMultisampling_ = hasSmoothEdges;

    BindPicture();
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw GraphicsError(fmt::format("The graphics driver cannot draw {} by {} pixels.", width, height));
    }
    // Clears colour alone; depth is emptied by Clear for each view that has depth.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::BindPicture() const {
    glBindFramebuffer(GL_FRAMEBUFFER,
                      isMultisampling_ ? pictures_.back().multisampled.name : pictures_.back().plain.name);
}

void Gpu::BindShadowMap() {
    if (shadowMap_) return glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_);

    GLuint depth = 0;
    glGenTextures(1, &depth);
    // The map gets a unit to itself, so textures bound later to the other units don't displace it.
    // The active unit goes back to 0 below because GpuCache binds to whichever is active.
    glActiveTexture(GL_TEXTURE0 + Program::kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, SunView::kPixels, SunView::kPixels);
    // Lookups return the result of a depth comparison instead of the depth. Linear filtering
    // depends on this: GLES 3 treats a filtered depth texture without comparison as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glActiveTexture(GL_TEXTURE0);

    glGenFramebuffers(1, &shadowMap_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

// Expects the stream to hold this list's merged geometry already. It leaves the viewport at the
// map's size, so Draw sets its own afterwards.
void Gpu::DrawShadowMap(const SunView& sun, const DrawList& list) {
    BindShadowMap();
    glViewport(0, 0, SunView::kPixels, SunView::kPixels);
    glEnable(GL_DEPTH_TEST);
    // glClear skips the depth buffer while the mask is off, and an earlier see-through call or
    // backdrop may have left it off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    caster_.Use();
    for (const DrawList::Call& call : list.calls()) {
        const Surface& surface = *call.surface;
        if (!surface.castsShadow || surface.shading != Shading::Toon || surface.isSeeThrough()) continue;
        // One matrix takes the mesh straight to the sun's clip space, since a caster needs no
        // lighting in world space.
        caster_.Set(Uniform::toClip, sun.toClip * call.pose);
        DrawTriangles(call);
    }
    BindPicture();
}

void Gpu::Clear(const View& view) const {
    // Premultiplied to match the blend function. Alpha is set to 1 first so that the product holds
    // it once, not squared.
    const Color color = view.clearColor.WithAlpha(1) * view.clearColor.a;
    glClearColor(color.r, color.g, color.b, color.a);
    glDepthMask(GL_TRUE);
    // glClear ignores the viewport, so a view on part of the picture needs the scissor rectangle
    // that Draw has set. A view that fills the picture does without.
    Enable(GL_SCISSOR_TEST, view.pixels != Rect{0, 0, float(pictures_.back().width), float(pictures_.back().height)});
    glClear(GL_DEPTH_BUFFER_BIT | (view.clear == CameraClear::Color ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

void Gpu::Draw(const View& view, const DrawList& list, const DrawList* casters) {
    if (view.sunView) {
        const DrawList& shadowed = casters ? *casters : list;
        // The stream holds one merged geometry at a time, so the shadow map has to be finished
        // before the upload of `list` replaces the casters.
        stream_.Upload(shadowed.merged(), true);
        DrawShadowMap(*view.sunView, shadowed);
    }
    stream_.Upload(list.merged(), true);

    const glm::ivec4 pixels = glm::round(Vec4(view.pixels.min(), view.pixels.size()));
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
    glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
    // Comes after glScissor, whose rectangle it uses. A view without depth skips it altogether, so
    // its colour isn't cleared either.
    if (view.hasDepth) Clear(view);

    // The backdrop fills only what the solid things have left.
    const auto calls = list.calls();
    // Relies on the list having its solid calls first: everything from the first see-through call
    // on is drawn after the backdrop. If there is none, the second loop is empty.
    const auto seeThrough = std::ranges::find_if(calls, [](auto& call) { return call.surface->isSeeThrough(); });
    for (const DrawList::Call& call : std::span(calls.begin(), seeThrough)) DrawCall(view, call);
    if (view.clear == CameraClear::Backdrop) DrawBackdrop(view);
    for (const DrawList::Call& call : std::span(seeThrough, calls.end())) DrawCall(view, call);
}

void Gpu::DrawBackdrop(const View& view) {
    backdrop_.Use();
    SetBackdrop(backdrop_, view);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // No buffers are read; the vertex shader has to place the strip's four corners by itself.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// The text of the switches is both the map's key and the head of the shader source. A fogged,
// textured Toon surface under a sun view gives TOON, TEXTURED, FOGGED and SHADOWED, always in this
// order, so equal needs find the same program. A new combination compiles on its first draw.
const Program& Gpu::ProgramFor(const Surface& surface, const View& view) {
    std::string switches = fmt::format("#define {}\n", ToUpper(EnumName(surface.shading)));
    // Crossfade counts as textured even without a texture, as the cache then binds white.
    if (surface.texture || surface.shading == Shading::Crossfade) switches += "#define TEXTURED\n";
    if (surface.isFogged) switches += "#define FOGGED\n";
    if (surface.shading == Shading::Toon && view.sunView) switches += "#define SHADOWED\n";
    return programs_.try_emplace(switches, switches, shaders::kSurfaceVertex, shaders::kSurfaceFragment).first->second;
}

void Gpu::DrawCall(const View& view, const DrawList::Call& call) {
    const Surface& surface = *call.surface;
    const Program& program = ProgramFor(surface, view);
    program.Use();
    SetView(program, view);
    SetSurface(program, surface, view.ambience);
    program.Set(Uniform::toWorld, call.pose);
    program.Set(Uniform::normalToWorld, NormalMatrix(call.pose));

    if (surface.shading == Shading::Crossfade) {
        glActiveTexture(GL_TEXTURE0 + Program::kSecondTextureUnit);
        cache_.Bind(surface.secondTexture.get());
        glActiveTexture(GL_TEXTURE0);
    }
    cache_.Bind(surface.texture.get());

    // Switching the test off also stops depth writes, whatever the mask says.
    Enable(GL_DEPTH_TEST, view.hasDepth && !surface.showsThroughWalls);
    // GL_GREATER passes only where something nearer has already been drawn. GL_LEQUAL lets the
    // second pass of a fading solid match the depth that its first pass laid down.
    glDepthFunc(surface.showsOnlyBehind ? GL_GREATER : GL_LEQUAL);
    Enable(GL_BLEND, surface.isSeeThrough());

    // A fading solid lays down its depth first, so that its insides don't show through its skin.
    if (surface.isSeeThrough() && surface.blending == Blending::Solid && surface.shading == Shading::Toon) {
        glColorMask(false, false, false, false);
        glDepthMask(GL_TRUE);
        DrawTriangles(call);
        // The mask has to come back on before the visible pass; it would also hold back later
        // draws and clears.
        glColorMask(true, true, true, true);
    }
    glDepthMask(!surface.isSeeThrough() && !surface.showsOnlyBehind);
    DrawTriangles(call);
}

void Gpu::DrawTriangles(const DrawList::Call& call) {
    // A call without a mesh takes its indices from the stream, which must still hold the merged
    // geometry of the same list.
    call.mesh ? cache_.Bind(*call.mesh) : stream_.Bind();
    // A mirroring pose reverses the winding on screen; without the switch, culling would remove
    // the outer faces and keep the inner ones.
    glFrontFace(IsMirrored(call.pose) ? GL_CCW : GL_CW);
    Enable(GL_CULL_FACE, !call.surface->isTwoSided);
    // GL wants the start in bytes, passed as a pointer: first index 36 becomes 144.
    const auto offset = reinterpret_cast<void*>(call.firstIndex * sizeof(std::uint32_t));
    glDrawElements(GL_TRIANGLES, GLsizei(call.indexCount), GL_UNSIGNED_INT, offset);
}

// Both rectangles are equal, as GLES demands when it resolves samples. `to` stays bound for
// reading and drawing, and 0 stands for the window.
void Gpu::Blit(unsigned from, unsigned to) const {
    const Picture& picture = pictures_.back();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, picture.width, picture.height, 0, 0, picture.width, picture.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

// Leaves the plain framebuffer bound, so reads find resolved pixels. Depth isn't carried over.
void Gpu::ResolveEdges() {
    if (isMultisampling_) Blit(pictures_.back().multisampled.name, pictures_.back().plain.name);
}

// Reads whatever is bound, which must not be multisampled. GL delivers the bottom row first, and
// the rows keep that order.
Bitmap Gpu::ReadPicture() {
    Bitmap bitmap = Bitmap::Filled(pictures_.back().width, pictures_.back().height);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (Color32& pixel : bitmap.pixels) pixel = Straightened(pixel);
    return bitmap;
}

void Gpu::CopyPictureTo(const Texture& texture) {
    // Binding first also gives the texture its storage, which glCopyTexSubImage2D needs. The
    // copied pixels stay premultiplied, as uploaded ones are.
    cache_.Bind(&texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, texture.width(), texture.height());
    if (texture.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Gpu::CopyPictureToWindow() { Blit(pictures_.back().plain.name, 0); }

}  // namespace kova
