#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Gives its object a frame time that may ignore the time scale, so that it keeps its speed in slow motion.
class TimeScaleController : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    static void Describe(TypeBuilder<TimeScaleController>& type);

    bool setDeltatImeToZeroWhenTimeScaleIsZero = true;  ///< A pause stops it even in `UnscaledTime`.

    Event<UpdateMode> UpdateModeChangedEvent;  ///< On every write, changed or not.

    float deltaTime() const;  ///< Uncapped: see `GameTime::ClampDeltaTime`.
    UpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(UpdateMode mode);

private:
    UpdateMode updateMode_ = UpdateMode::Normal;
};

}  // namespace kova
