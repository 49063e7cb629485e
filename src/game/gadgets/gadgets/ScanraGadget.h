#pragma once

#include "game/gadgets/gadgets/ToggleGadget.h"

namespace kova {

/// Scanning vision: everything but the character and the camera runs in slow motion.
class ScanraGadget : public ToggleGadget {
public:
    static void Describe(TypeBuilder<ScanraGadget>& type);

    static Ref<ScanraGadget> instance() { return *instance_; }  ///< The one created last; may be none.

    float slowDownTimeScale = 0.3f;

    void OnCreate() override;
    void Tick() override;

protected:
    void OnToggled(bool isOn) override;

private:
    void ToggleSlowDown(bool slowDown);

    static inline AppState<Ref<ScanraGadget>> instance_;
};

}  // namespace kova
