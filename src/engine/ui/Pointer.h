// A touch goes to the foremost thing under it, and from there up the hierarchy to the first object with an enabled
// listener of the kind in question. Every such listener on that object hears of it.
#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// One finger, from touching down to lifting. Positions are screen pixels from the lower left corner.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  ///< Since the last frame.
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;  ///< What takes its drag.
    bool isDragging = false;
};

class PressListener {
public:
    virtual ~PressListener() = default;

    virtual void OnPress(const Pointer&) {}
    /// The finger lifted, or began to drag something else.
    virtual void OnRelease(const Pointer&) {}
    /// Follows the release when the finger lifted over the object it pressed.
    virtual void OnTap(const Pointer&) {}
};

class DragListener {
public:
    virtual ~DragListener() = default;

    /// A drag that it has no use for goes to a listener further up that has, if there is one.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }

    virtual void OnDragBegin(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}
};

class DropListener {
public:
    virtual ~DropListener() = default;

    /// `pointer.dragged` was let go over this object. Comes before that drag's end.
    virtual void OnDrop(const Pointer& pointer) = 0;
};

}  // namespace kova
