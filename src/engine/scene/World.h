#pragma once

#include <array>

#include "engine/scene/Templates.h"

namespace kova {

/// Owns every scene object, and makes the engine's calls on their components. Only the engine talks to it.
class World {
public:
    enum Phase : std::uint8_t { PhysicsTick, Tick, LateTick, PhaseCount };
    static constexpr std::uint8_t kZoneStayBit = 1 << PhaseCount;  ///< Beside the phases in `TypeInfo::idlePhases`.
    static constexpr std::uint8_t kMoverHitBit = kZoneStayBit << 1;
    static constexpr std::uint8_t kContactStayBit = kMoverHitBit << 1;

    static World& Get();

    World();
    ~World();

    SceneObject& root() { return *root_; }

    // Making objects. They stay dormant until `Refresh` is called on them or above them.

    SceneObject& NewObject(SceneObject& parent);
    SceneObject& Clone(const SceneObject& original, const Placement& placement);
    /// Builds compiled objects under `parent`. `onMade` gets the first of them before any field is read.
    void Build(const Value& objects, SceneObject& parent, const std::function<void(SceneObject&)>& onMade = {});
    SceneObject& templateShelf() { return *shelf_; }
    void Shelve(SceneObject& object);
    std::uint64_t NextSerial() { return ++serial_; }

    // Activity

    /// Brings the calls made on a tree in line with its switches. Handlers may change those switches meanwhile.
    void Refresh(SceneObject& object);
    void Refresh(Component& component);
    /// Runs `build` with the whole scene's new objects dormant, then wakes them.
    void BuildDormant(const std::function<void()>& build);

    // The frame

    void RunFirstFrames();
    void RunFirstFrame(Component& component);
    void Run(Phase phase);
    static void MarkIdle(Component& component, Phase phase);

    // Destruction

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DoomLater(SceneObject& object, double time);
    void DestroyDoomed();
    void DestroyScene(bool keptObjectsToo);

private:
    /// The components that one per-frame call visits, in the order in which they were made.
    struct TickList {
        std::vector<Component*> members;
        std::vector<Component*> joining;
        bool hasLeavers = false;
    };

    struct TimedDoom {
        Ref<SceneObject> object;
        double time;
    };

    static constexpr std::uint8_t Bit(int phase) { return std::uint8_t(1 << phase); }

    template <void (Component::*Call)()>
    void Visit(Phase phase, const char* callName);
    void Propagate(SceneObject& object, bool isParentActive);
    void RefreshChanged(std::size_t first);
    void StartTicking(Component& component);
    void Settle(Phase phase);
    void DestroyBatch();
    void Collect(SceneObject& object, std::vector<Component*>& components);
    void DeleteAll(const std::vector<Ref<SceneObject>>& objects);
    void Delete(SceneObject& object);
    static void MarkAsTemplate(SceneObject& object);
    static void ReadProperty(SceneObject& object, std::string_view key, const Value& value);
    SceneObject& CloneTree(const SceneObject& original, SceneObject* parent);

    std::unique_ptr<SceneObject> root_;
    std::unique_ptr<SceneObject> shelf_;
    std::uint64_t serial_ = 0;
    bool isBuilding_ = false;

    std::vector<Component*> changed_;  ///< A stack, since refreshes nest.
    std::vector<Ref<Component>> awaitingFirstFrame_;
    std::array<TickList, PhaseCount> tickLists_;
    std::vector<Component*> merged_;

    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<TimedDoom> timedDooms_;
};

}  // namespace kova
