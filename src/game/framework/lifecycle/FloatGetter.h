#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// A source of one number, for a gauge or a mechanism that needn't know where it comes from.
class FloatGetter : public Component {
public:
    static void Describe(TypeBuilder<FloatGetter>& type);

    float failSafeValue = 0;  ///< What to give when the real source is missing.

    virtual float GetFloat() = 0;
};

}  // namespace kova
