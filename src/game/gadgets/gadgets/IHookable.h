#pragma once

#include "engine/scene/Component.h"

namespace kova {

enum class HookType { PullOwnerToTarget, PullTargetToOwner };

/// Anything the yoyo hook can catch.
class IHookable {
public:
    virtual bool isHookable() const = 0;
    virtual void SetIsHookable(bool isHookable) = 0;
    virtual HookType hookType() const = 0;
    virtual void SetHookType(HookType hookType) = 0;
    virtual Vec3 hookOffset() const = 0;  ///< From its position to the point that is pulled on.
    virtual void SetHookOffset(Vec3 hookOffset) = 0;
    virtual float boundsRadius() const = 0;

    virtual void MoveTo(Vec3 position) = 0;  ///< Every frame while it is pulled.
    virtual void OnHookStarted() = 0;
    virtual void OnHookEnded() = 0;

protected:
    ~IHookable() = default;
};

}  // namespace kova
