// Holding one's ground against a big enemy.
#include "driver/Command.h"
#include "driver/Inspector.h"
#include "driver/Pilot.h"
#include "driver/Sight.h"
#include "game/entities/squad/PlayerCharactersManager.h"

namespace kova::drive {
namespace {

constexpr float kThreatReach = 2.8f;

/// The nearest active object of that name on the ground within reach of the hero, as a player would spot its marker.
std::optional<Vec3> NearbyMarker(const std::string& name) {
    const Ref<PlayerEntity> hero = PlayerCharactersManager::CurrentPlayer();
    if (!hero) return std::nullopt;

    std::optional<Vec3> nearest;
    float best = kThreatReach;
    for (std::vector<Ref<SceneObject>> open = Scenes::roots(); !open.empty();) {
        const Ref<SceneObject> object = open.back();
        open.pop_back();
        if (!object->isActive()) continue;
        std::ranges::copy(object->children(), std::back_inserter(open));
        if (!HasName(*object, name)) continue;

        const float distance = Length(Flat(object->position() - hero->position()));
        if (distance < best) {
            best = distance;
            nearest = object->position();
        }
    }
    return nearest;
}

const Command kHold("hold", "COLUMN,ROW AVOID CONDITION",
                    "stands at a cell and strikes, stepping off any AVOID nearby, until Class.field [< > ...] VALUE",
                    [](Driver& driver, Arguments& arguments) {
                        const std::string cell = arguments.Word();
                        const std::vector<std::string> parts = Split(cell, ',');
                        if (parts.size() != 2 || !ParseFloat(parts[0]) || !ParseFloat(parts[1])) {
                            throw StepFailure("A cell is written as COLUMN,ROW.");
                        }
                        const Vec3 point = Vec3(*ParseFloat(parts[0]), 0, -*ParseFloat(parts[1])) * kCellSize;
                        const std::string avoid = arguments.Word();
                        const Comparison until(arguments);
                        Pilot(driver).Hold(
                            point, [&] { return NearbyMarker(avoid); }, [&] { return until.Holds(); },
                            until.Describe());
                    });

}  // namespace
}  // namespace kova::drive
