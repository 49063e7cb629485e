#include "engine/ui/UISystem.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/paint/CanvasDrawing.h"

namespace kova {
namespace {

constexpr float kDragThreshold = 1 / 60.f;  ///< Of the screen's height.
constexpr float kFadedOut = 0.05f;

struct State {
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<UIRect>> awaitingLayout;
    std::vector<Ref<UIRect>> arranging;  ///< The room of the last queue, kept for the next.
    bool isArranging = false;
    std::uint64_t layoutPasses = 0;
    std::vector<Pointer> pointers;
    Ref<SceneObject> selected;
    std::vector<Ref<Canvas>> probedLayers;
    std::vector<std::tuple<bool, int, int>> layerOrders;  ///< Beside the layers as they are sorted.
};

AppState<State> state{[] {
    StartDrawingCanvases();
    return State();
}};

/// The canvases that are layers of their own, from back to front.
void SortLayers(std::vector<Ref<Canvas>>& layers) {
    const auto order = [](const Ref<Canvas>& canvas) {
        const Ref<Camera> camera = canvas->viewCamera();
        return std::tuple(!camera, camera ? camera->order : 0, canvas->sortOrder);
    };
    // There are a handful, and a stable sort would ask for room of its own. Each canvas's place is worked out once
    // and kept beside the list, since the pad's keys sort them every frame.
    std::vector<std::tuple<bool, int, int>>& orders = state->layerOrders;
    layers.clear();
    orders.clear();
    for (const Ref<Canvas>& canvas : state->canvases) {
        if (!canvas->isLayer() || !canvas->root().isLive()) continue;
        const auto place = order(canvas);
        const auto at = std::ranges::upper_bound(orders, place) - orders.begin();
        orders.insert(orders.begin() + at, place);
        layers.insert(layers.begin() + at, canvas);
    }
}

template <class Listener>
bool Listens(const SceneObject& object) {
    return bool(object.GetIf<Listener>([](Listener& listener) { return dynamic_cast<Component&>(listener).isLive(); }));
}

template <class Listener>
Ref<SceneObject> NearestListening(Ref<SceneObject> object) {
    while (object && !Listens<Listener>(*object)) object = object->parent();
    return object;
}

template <class Listener>
void Tell(const Ref<SceneObject>& object, const char* callName, void (Listener::*call)(const Pointer&),
          const Pointer& pointer) {
    if (!object) return;
    for (const Ref<Listener>& listener : object->GetAll<Listener>()) {
        const Ref<Component> component = listener.template As<Component>();
        if (component->isLive()) Guarded(component.get(), callName, [&] { (*listener.*call)(pointer); });
    }
}

template <class T>
T* AsA(const HeldComponent& component) {
    return detail::Narrow<T>(detail::FilterFor<T>().Match(component)).get();
}

/// The classes that a probe asks about, in the order of the bits of `Look`.
const detail::KindFilter<Graphic, PressListener, DragListener, DropListener, CanvasGroup, ClipArea, Canvas> touchKinds;
enum : std::uint32_t { kGraphic = 1, kListener = 2 | 4 | 8, kGroup = 16, kClip = 32, kCanvas = 64 };

/// What a probe wants to know of the components of one object. A pad asks this of most of the screen every frame, so
/// it is learnt in one pass over the object's list, which touches only the components that matter.
struct Look {
    const CanvasGroup* group = nullptr;  ///< The first.
    const ClipArea* clip = nullptr;      ///< The first.
    Canvas* canvas = nullptr;            ///< The first.
    bool isSolid = false;                ///< It has a live graphic that blocks touches.
    bool listens = false;                ///< It has a live listener of presses, drags or drops.

    explicit Look(const SceneObject& object) {
        for (const HeldComponent& component : object.components()) {
            const std::uint32_t kinds = touchKinds.Of(component);
            if (!kinds) continue;
            if ((kinds & kGraphic) && !isSolid) isSolid = component->isLive() && AsA<Graphic>(component)->blocksTouches;
            if (kinds & kListener) listens = listens || component->isLive();
            if ((kinds & kGroup) && !group) group = AsA<CanvasGroup>(component);
            if ((kinds & kClip) && !clip) clip = AsA<ClipArea>(component);
            if ((kinds & kCanvas) && !canvas) canvas = AsA<Canvas>(component);
        }
    }

    bool catchesTouches() const { return isSolid || listens; }
    /// As `IsDrawnWithParent`, for an active object.
    bool isDrawnWithParent() const { return !canvas || (canvas->isLive() && !canvas->isLayer()); }
};

/// Looks at what lies under a point of the screen, from front to back.
struct Probe {
    Vec2 point;
    std::function<bool(const CanvasGroup&)> enters;
    std::function<bool(const SceneObject&, const Look&)> stopsAt;

    Ref<SceneObject> Run() const {
        // Pads look under their keys every frame, so this keeps its list.
        std::vector<Ref<Canvas>>& layers = state->probedLayers;
        SortLayers(layers);
        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
            SceneObject& top = (*layer)->object();
            if (IsShut(top)) continue;
            // Every rectangle of a layer is seen through the camera of the canvas at its root.
            const Ref<Camera> view = (*layer)->viewCamera();
            if (const Ref<SceneObject> found = Search(top, Look(top), view.get())) return found;
        }
        return nullptr;
    }

    /// Whether a group on the layer's object, or on an active one above it, keeps the probe out.
    bool IsShut(const SceneObject& top) const {
        for (const SceneObject* object = &top; object; object = object->parent().get()) {
            if (object != &top && !object->isActive()) continue;
            for (const HeldComponent& component : object->components()) {
                if (!(touchKinds.Of(component) & kGroup)) continue;
                if (!enters(*AsA<CanvasGroup>(component))) return true;
            }
        }
        return false;
    }

    Ref<SceneObject> Search(SceneObject& object, const Look& look, const Camera* view) const {
        if ((look.group && !enters(*look.group)) || (look.clip && look.clip->isLive() && !IsOver(object, view)))
            return nullptr;

        for (auto child = object.children().rbegin(); child != object.children().rend(); ++child) {
            if (!(*child)->isActive()) continue;
            const Look childLook(**child);
            if (!childLook.isDrawnWithParent()) continue;
            if (const Ref<SceneObject> found = Search(**child, childLook, view)) return found;
        }
        return stopsAt(object, look) && IsOver(object, view) ? &object : nullptr;
    }

    bool IsOver(const SceneObject& object, const Camera* view) const {
        const Ref<UIRect> rect = object.Get<UIRect>();
        return rect && rect->ContainsScreenPoint(point, view);
    }
};

Pointer Press(const Touch& touch) {
    const Ref<SceneObject> hit = UISystem::HitTest(touch.position);
    const Pointer pointer{.id = touch.fingerId,
                          .position = touch.position,
                          .pressPosition = touch.position,
                          .pressed = NearestListening<PressListener>(hit),
                          .dragged = NearestListening<DragListener>(hit)};
    state->selected = nullptr;
    Tell(pointer.pressed, "OnPress", &PressListener::OnPress, pointer);
    return pointer;
}

Ref<SceneObject> DragTaker(const Pointer& pointer) {
    for (const Ref<DragListener>& listener : pointer.dragged->GetAllInParents<DragListener>()) {
        const Ref<Component> component = listener.As<Component>();
        if (component->isLive() && listener->WantsDrag(pointer.position - pointer.pressPosition))
            return component->object();
    }
    return pointer.dragged;
}

void Move(Pointer& pointer, Vec2 position) {
    pointer.delta = position - pointer.position;
    pointer.position = position;
    if (!pointer.dragged || pointer.delta == Vec2()) return;

    if (!pointer.isDragging) {
        if (Distance(position, pointer.pressPosition) < kDragThreshold * Screen::height()) return;
        pointer.isDragging = true;
        pointer.dragged = DragTaker(pointer);
        if (pointer.pressed != pointer.dragged) {
            Tell(std::exchange(pointer.pressed, nullptr), "OnRelease", &PressListener::OnRelease, pointer);
        }
        Tell(pointer.dragged, "OnDragBegin", &DragListener::OnDragBegin, pointer);
    }
    Tell(pointer.dragged, "OnDrag", &DragListener::OnDrag, pointer);
}

/// `under` is none for a touch that was cancelled, which neither taps nor drops.
void Lift(const Pointer& pointer, const Ref<SceneObject>& under) {
    const bool taps = NearestListening<PressListener>(under) == pointer.pressed;
    Tell(pointer.pressed, "OnRelease", &PressListener::OnRelease, pointer);
    if (taps) Tell(pointer.pressed, "OnTap", &PressListener::OnTap, pointer);

    if (!pointer.isDragging || !pointer.dragged) return;
    Tell(NearestListening<DropListener>(under), "OnDrop", &DropListener::OnDrop, pointer);
    Tell(pointer.dragged, "OnDragEnd", &DragListener::OnDragEnd, pointer);
}

}  // namespace

Ref<SceneObject> UISystem::selected() { return state->selected; }
void UISystem::Select(Ref<SceneObject> object) { state->selected = object; }

Ref<SceneObject> UISystem::HitTest(Vec2 screenPoint) {
    const auto catches = [](const SceneObject&, const Look& look) { return look.catchesTouches(); };
    return Probe{screenPoint, &CanvasGroup::blocksTouches, catches}.Run();
}

bool UISystem::IsExposed(const SceneObject& object, Vec2 screenPoint) {
    const auto isShown = [](const CanvasGroup& group) { return group.alpha() > kFadedOut; };
    const auto stopsAt = [&](const SceneObject& other, const Look& look) {
        return &other == &object || (look.isSolid && !other.IsUnder(object));
    };
    const Rect screen{0, 0, Screen::size().x, Screen::size().y};
    return screen.Contains(screenPoint) && Probe{screenPoint, isShown, stopsAt}.Run() == object;
}

bool UISystem::IsInteractable(const SceneObject& object) {
    const Ref<Control> control = object.Get<Control>();
    if (control && !control->interactable()) return false;
    return std::ranges::all_of(object.GetAllInParents<CanvasGroup>(),
                               [](auto& group) { return group->interactable(); });
}

void UISystem::UpdateLayout() {
    if (!state.exists()) return;
    for (const Ref<Canvas>& canvas : state->canvases) canvas->FitToView();
    ++state->layoutPasses;

    // Arranging a rectangle takes in everything below it, so the sizes that change meanwhile need no new request.
    // What is queued meanwhile waits for the next call. The two lists swap their room, so that a frame makes none.
    std::vector<Ref<UIRect>> queue = std::move(state->arranging);
    queue.swap(state->awaitingLayout);
    for (const Ref<UIRect>& rect : queue) {
        if (!rect) continue;
        rect->awaitsLayout_ = false;
        state->isArranging = true;
        Guarded(rect.get(), "layout", [&] {
            rect->Arrange(0);
            rect->Arrange(1);
        });
        state->isArranging = false;
    }
    queue.clear();
    state->arranging = std::move(queue);
}

void UISystem::DispatchTouches() {
    std::vector<Pointer>& pointers = state->pointers;
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began) {
            pointers.push_back(Press(touch));
            continue;
        }

        const auto pointer = std::ranges::find(pointers, touch.fingerId, &Pointer::id);
        if (pointer == pointers.end()) continue;
        Move(*pointer, touch.position);
        if (touch.isDown()) continue;

        Lift(*pointer, touch.phase == TouchPhase::Ended ? HitTest(touch.position) : nullptr);
        pointers.erase(pointer);
    }
}

std::vector<Ref<Canvas>> UISystem::layers() {
    std::vector<Ref<Canvas>> layers;
    SortLayers(layers);
    return layers;
}

std::uint64_t UISystem::layoutPass() { return state.exists() && state->isArranging ? state->layoutPasses : 0; }

void UISystem::Add(Canvas& canvas) { state->canvases.push_back(canvas); }
void UISystem::Remove(Canvas& canvas) { std::erase(state->canvases, Ref(canvas)); }

void UISystem::QueueLayout(UIRect& rect) {
    if (state->isArranging) return;
    rect.awaitsLayout_ = true;
    state->awaitingLayout.push_back(rect);
}

}  // namespace kova
