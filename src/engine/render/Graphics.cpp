#include "engine/render/Graphics.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Prefetch.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Gpu.h"

namespace kova {
namespace {

/// Things this far out of view, towards the sun, are drawn for the sake of their shadows.
constexpr float kLongestShadow = 5;

/// What one camera can see.
class Frustum {
public:
    Frustum(const Mat4& toClip, LayerMask layers) : layers_(layers) {
        const Mat4 rows = glm::transpose(toClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[2 * axis] = rows[3] + rows[axis];
            planes_[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    bool Sees(int layer, const Bounds& bounds) const {
        const auto isInFront = [&](const Vec4& plane) {
            return Dot(Vec3(plane), bounds.center) + Dot(glm::abs(Vec3(plane)), bounds.extents()) + plane.w >= 0;
        };
        return layers_.Contains(layer) && std::ranges::all_of(planes_, isInFront);
    }

private:
    std::array<Vec4, 6> planes_;
    LayerMask layers_;
};

/// A renderer in the list, and whether it is still there to be read.
struct Listed {
    Renderer* renderer;
    ObjectId id;
};

/// What a pass fetches of a renderer ahead of the rest: its first lines, which tell what to fetch next.
constexpr std::size_t kRendererFetched = 192;

struct GraphicsState {
    std::vector<Listed> renderers;
    /// The slots of the listed renderers that have left or been destroyed since the last update: only those need be
    /// looked at to take the ones that are gone out of the list, which spares a read of every renderer in a crowd.
    std::vector<std::uint32_t> leavers;
    std::vector<std::uint8_t> isLeaverSlot;  ///< By slot, while the list is swept. Kept, as are the lists below.
    std::vector<Ref<Camera>> cameras;
    std::vector<Frustum> frusta;
    Event<const Camera&, DrawList&> cameraDraw;
    Event<DrawList&> overlayDraw;
    DrawList list;
    DrawList casters;
    GraphicsQuality quality = GraphicsQuality::High;
};

AppState<GraphicsState> state;

View ViewOf(const Camera& camera, Rect pixels) {
    const Mat4 projection = camera.ProjectionFor(pixels.width / pixels.height);
    const bool isParallel = projection[2][3] == 0;
    const Ambience ambience = Atmosphere::Around(camera.object());
    const bool hasShadows = state->quality != GraphicsQuality::Low && ambience.shadowDistance > 0;
    return {.pixels = pixels,
            .toClip = projection * camera.worldToView(),
            .eye = isParallel ? Vec4(-camera.forward(), 0) : Vec4(camera.position(), 1),
            .ambience = ambience,
            .sunView = hasShadows ? std::optional(SunView::Around(camera, projection, ambience)) : std::nullopt,
            .clear = camera.clear,
            .clearColor = camera.clearColor};
}

/// Lists what `camera` sees of the renderers, each widened by `reach` before it is culled.
void Gather(DrawList& list, const Camera& camera, const View& view, Vec3 reach) {
    list.Begin({camera.position(), camera.object().right(), camera.object().up(), camera.forward()});
    const Frustum frustum(view.toClip, camera.visibleLayers);
    for (const Listed& entry : state->renderers) {
        Renderer* const renderer = entry.renderer;
        if (!entry.id.isAlive() || !renderer->isLive()) continue;
        Guarded(renderer, "Draw", [&] {
            const Bounds bounds = renderer->bounds();
            const Bounds widened{bounds.center + reach / 2.f, bounds.size + glm::abs(reach)};
            if (!frustum.Sees(renderer->object().layer(), widened)) return;
            list.BeginGroup(bounds.center, renderer->sortingOrder);
            renderer->Draw(list);
        });
    }
}

/// What the view itself shows. Only what lies in it is drawn there: things just out of view matter only for the
/// shadows they throw into it, and those go to `CollectCasters`.
const DrawList& Collect(const Camera& camera, const View& view) {
    DrawList& list = state->list;
    Gather(list, camera, view, kZero);
    Guarded(&camera, "drawing", [&] { state->cameraDraw(camera, list); });
    list.Finish();
    return list;
}

/// What may throw a shadow into the view: what lies in it, and what lies out of it towards the sun.
const DrawList& CollectCasters(const Camera& camera, const View& view) {
    Gather(state->casters, camera, view, -view.ambience.toSun() * kLongestShadow);
    state->casters.Finish();
    return state->casters;
}

const DrawList& CollectOverlay() {
    DrawList& list = state->list;
    list.Begin({});
    Guarded(nullptr, "drawing the overlay", [&] { state->overlayDraw(list); });
    list.Finish();
    return list;
}

void DrawCamera(const Camera& camera, Rect pixels) {
    if (pixels.width < 1 || pixels.height < 1) return;
    const View view = ViewOf(camera, pixels);
    Gpu::Get().Draw(view, Collect(camera, view), view.sunView ? &CollectCasters(camera, view) : nullptr);
}

void DrawAlone(const Camera& camera, int width, int height) {
    Gpu::Get().BeginPicture(width, height, state->quality == GraphicsQuality::High);
    DrawCamera(camera, {0, 0, float(width), float(height)});
    Gpu::Get().ResolveEdges();
}

void DrawScreen() {
    Gpu& gpu = Gpu::Get();
    const std::vector<Ref<Camera>> cameras = Camera::all();
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->target) continue;
        DrawAlone(*camera, camera->target->width(), camera->target->height());
        gpu.CopyPictureTo(*camera->target);
    }

    gpu.BeginPicture(Screen::width(), Screen::height(), state->quality == GraphicsQuality::High && !cameras.empty());
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->target) DrawCamera(*camera, camera->pixelRect());
    }
    gpu.ResolveEdges();

    const Vec2 size = Screen::size();
    Mat4 toClip = glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -1.f, 1.f);
    toClip[2][2] = 0;
    gpu.Draw({.pixels = {0, 0, size.x, size.y}, .toClip = toClip, .hasDepth = false}, CollectOverlay());
}

}  // namespace

KOVA_ENUM(GraphicsQuality, Low, Medium, High);

Event<const Camera&, DrawList&>& Graphics::CameraDrawEvent() { return state->cameraDraw; }

Event<DrawList&>& Graphics::OverlayDrawEvent() { return state->overlayDraw; }

Bitmap Graphics::CaptureScreen() {
    DrawScreen();
    return Gpu::Get().ReadPicture();
}

void Graphics::PresentIfShown() {
    if (!Window::isShown()) return;
    DrawScreen();
    Gpu::Get().CopyPictureToWindow();
    Window::Require().Swap();
}

DrawStats Graphics::MeasureFrame() {
    DrawStats stats;
    const auto count = [&](const DrawList& list) {
        stats.drawCalls += int(list.calls().size());
        for (const DrawList::Call& call : list.calls()) stats.triangles += int(call.indexCount / 3);
    };
    for (const Ref<Camera>& camera : Camera::all()) count(Collect(*camera, ViewOf(*camera, camera->pixelRect())));
    count(CollectOverlay());
    return stats;
}

GraphicsQuality Graphics::quality() { return state->quality; }

void Graphics::SetQuality(GraphicsQuality quality) { state->quality = quality; }

void Graphics::Update() {
    DropLeavers();
    std::vector<Frustum>& frusta = state->frusta;
    frusta.clear();
    Camera::all(state->cameras);
    for (const Ref<Camera>& camera : state->cameras) {
        frusta.emplace_back(camera->projection() * camera->worldToView(), camera->visibleLayers);
    }

    const auto update = [&](Renderer& renderer) {
        Guarded(&renderer, "Animate", [&] {
            if (renderer.isLive()) renderer.Animate();
            if (!renderer.isLive()) return;
            const Bounds bounds = renderer.bounds();
            const auto sees = [&](const Frustum& frustum) { return frustum.Sees(renderer.object().layer(), bounds); };
            renderer.SetVisible(std::ranges::any_of(frusta, sees));
        });
    };
    // They lie all over the heap, and so do their objects and what they hold: each renderer is fetched some turns
    // ahead of its own, and halfway there, once it has come, what it will read. Nothing is destroyed before the end of
    // the frame, so every listed renderer is there to be read; what one sets off may add more, hence the index.
    constexpr std::size_t kAhead = 8;
    const std::size_t count = state->renderers.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * kAhead < count) Prefetch(state->renderers[i + 2 * kAhead].renderer, kRendererFetched);
        if (i + kAhead < count) state->renderers[i + kAhead].renderer->FetchAhead();
        update(*state->renderers[i].renderer);
    }
    for (std::size_t i = count; i < state->renderers.size(); ++i) update(*state->renderers[i].renderer);
}

void Graphics::DropLeavers() {
    std::vector<std::uint32_t>& leavers = state->leavers;
    if (leavers.empty()) return;
    std::vector<std::uint8_t>& isLeaver = state->isLeaverSlot;
    for (const std::uint32_t slot : leavers) {
        if (slot >= isLeaver.size()) isLeaver.resize(std::max<std::size_t>(slot + 1, 2 * isLeaver.size()));
        isLeaver[slot] = true;
    }
    std::erase_if(state->renderers, [&](const Listed& entry) {
        // A renderer listed under a slot above every leaver's has not left.
        if (entry.id.slot >= isLeaver.size() || !isLeaver[entry.id.slot]) return false;
        if (!entry.id.isAlive()) return true;
        // Written only when it changes, since this pass should not dirty a line of every renderer in every frame.
        if (entry.renderer->isLive()) return false;
        entry.renderer->isListed_ = false;
        return true;
    });
    for (const std::uint32_t slot : leavers) isLeaver[slot] = false;
    leavers.clear();
}

void Graphics::Add(Renderer& renderer) {
    if (!std::exchange(renderer.isListed_, true)) state->renderers.push_back({&renderer, renderer.objectId()});
}

void Graphics::NoteLeft(const Renderer& renderer) {
    if (renderer.isListed_ && state.exists()) state->leavers.push_back(renderer.objectId().slot);
}

Bitmap Graphics::Photograph(const Camera& camera, int width, int height) {
    DrawAlone(camera, width, height);
    return Gpu::Get().ReadPicture();
}

}  // namespace kova
