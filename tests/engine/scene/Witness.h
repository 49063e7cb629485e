#pragma once

#include "support/EngineTest.h"

namespace kova {

/// Writes down every engine call it gets, and can be told to act on one.
class Witness : public Component {
public:
    static inline AppState<std::vector<std::string>> calls;

    /// What has been written since the last time, as "a.create a.on".
    static std::string Take() { return fmt::to_string(fmt::join(std::exchange(*calls, {}), " ")); }

    static Ref<Witness> Make(std::string name, Ref<SceneObject> parent = {}) {
        return SceneObject::Create(name, parent)->Add<Witness>();
    }

    void Note(const std::string& call) {
        const bool isPerFrame = call == "step" || call == "tick" || call == "late";
        if (!isPerFrame || notesTicks) calls->push_back(object().name() + "." + call);
        if (on.contains(call)) on[call]();
    }

    std::map<std::string, std::function<void()>> on;
    bool notesTicks = false;

protected:
    void OnCreate() override { Note("create"); }
    void OnActivated() override { Note("on"); }
    void OnFirstFrame() override { Note("first"); }
    void PhysicsTick() override { Note("step"); }
    void Tick() override { Note("tick"); }
    void LateTick() override { Note("late"); }
    void OnDeactivated() override { Note("off"); }
    void OnTornDown() override { Note("down"); }
};

}  // namespace kova
