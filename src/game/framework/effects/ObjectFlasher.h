#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Makes an object flash, as when it is hit.
class ObjectFlasher : public Component {
public:
    static void Describe(TypeBuilder<ObjectFlasher>& type);

    float duration = 0.12f;  ///< Of one way: up, or down again.
    int loops = 2;           ///< How many such ways. An even number ends dark.

    void Flash() { Flash(duration); }
    virtual void Flash(float duration) = 0;
    virtual void CancelAndReset() = 0;
};

}  // namespace kova
