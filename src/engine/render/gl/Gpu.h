#pragma once

#include <map>

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SunView.h"
#include "engine/render/gl/GpuCache.h"
#include "engine/render/gl/Program.h"

namespace kova {

/// Where and how a draw list is shown.
struct View {
    Rect pixels;
    Mat4 toClip;
    Vec4 eye;  ///< A point, or with w = 0 the direction towards a parallel camera.
    Ambience ambience;
    std::optional<SunView> sunView;  ///< None while the sun casts no shadows.
    CameraClear clear = CameraClear::Nothing;
    Color clearColor;
    bool hasDepth = true;
};

/// Turns draw lists into pixels. A picture is begun, drawn into, resolved, perhaps drawn over, then read or copied.
/// What it makes in GL goes with the window's context.
class Gpu {
public:
    /// Throws a `GraphicsError` when there is no usable GL.
    static Gpu& Get();

    Gpu();

    void BeginPicture(int width, int height, bool hasSmoothEdges);
    /// Draws `list` into the view; the sun's shadow map, if the view has one, is drawn from `casters`, which also holds
    /// what stands out of view but throws its shadow into it.
    void Draw(const View& view, const DrawList& list, const DrawList* casters = nullptr);
    void ResolveEdges();

    Bitmap ReadPicture();
    void CopyPictureTo(const Texture& texture);
    void CopyPictureToWindow();

private:
    struct Framebuffer {
        unsigned name = 0;
        std::array<unsigned, 2> storage{};  ///< Colour and depth.
    };

    struct Picture {
        int width = 0;
        int height = 0;
        Framebuffer plain;
        Framebuffer multisampled;
    };

    void Allocate(Framebuffer& framebuffer, int samples) const;
    void UsePictureOfSize(int width, int height);
    void BindPicture() const;
    void Blit(unsigned from, unsigned to) const;
    void Clear(const View& view) const;
    void BindShadowMap();
    void DrawShadowMap(const SunView& sun, const DrawList& list);
    void DrawBackdrop(const View& view);
    void DrawCall(const View& view, const DrawList::Call& call);
    const Program& ProgramFor(const Surface& surface, const View& view);
    void DrawTriangles(const DrawList::Call& call);

    GpuCache cache_;
    GeometryBuffers stream_;
    Program backdrop_;
    Program caster_;
    unsigned shadowMap_ = 0;                   ///< A framebuffer, whose depth texture stays bound to a unit of its own.
    std::map<std::string, Program> programs_;  ///< By their switches.
    std::vector<Picture> pictures_;            ///< The one in use is the last.
    bool isMultisampling_ = false;
};

}  // namespace kova
