// Holding one's ground against a big enemy.
#include "driver/Command.h"
#include "driver/Inspector.h"
#include "driver/Pilot.h"
#include "driver/Sight.h"
#include "engine/ui/UIRect.h"
#include "game/data/run/GameManager.h"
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

/// Where every active object in the level stands that has that name, or a component of that class.
std::vector<Vec3> EveryPlaceOf(const std::string& name) {
    std::vector<Vec3> places;
    for (const Ref<SceneObject>& object : EveryInLevel(name)) places.push_back(object->position());
    return places;
}

std::optional<Vec3> PlaceOf(const std::string& name) {
    const std::vector<Vec3> places = EveryPlaceOf(name);
    return places.empty() ? std::nullopt : std::optional(places.front());
}

bool IsHeroWhole() {
    const Ref<PlayerEntity> hero = PlayerCharactersManager::CurrentPlayer();
    return !hero || hero->hp() >= hero->hpMax;
}

/// Reads how hard the foes hit, as a player does: the hero is in danger once he is down to half his health, or once
/// two more of the hardest blows that he has taken would finish him where a whole hero would outlast two. Against a
/// blow of half his health or more, that second reading would send him to a pad after every scratch, to stand there
/// in the foe's fire.
class Danger {
public:
    bool IsNear() {
        const Ref<PlayerEntity> hero = PlayerCharactersManager::CurrentPlayer();
        if (!hero) return false;
        if (hero != hero_) {
            hero_ = hero;
            hp_ = hero->hp();
        }
        hardest_ = std::max(hardest_, hp_ - hero->hp());
        hp_ = hero->hp();
        return 2 * hero->hp() <= hero->hpMax || (hero->hp() <= 2 * hardest_ && 2 * hardest_ < hero->hpMax);
    }

private:
    Ref<PlayerEntity> hero_;
    int hp_ = 0;
    int hardest_ = 0;
};

const Command kRest("rest", "SPOT FOE [CONDITION]",
                    "waits on whichever SPOT lies farthest from FOE, crossing to another as FOE comes near, until the "
                    "hero is whole again, or until Class.field [< > ...] VALUE",
                    [](Driver& driver, Arguments& arguments) {
                        const std::string spot = arguments.Word();
                        const std::string foe = arguments.Word();
                        const auto spots = [&] { return EveryPlaceOf(spot); };
                        const auto threat = [&] { return PlaceOf(foe); };
                        if (arguments.isEmpty())
                            return Pilot(driver).Rest(spots, threat, IsHeroWhole, "the hero to be whole");
                        const Comparison until(arguments);
                        Pilot(driver).Rest(spots, threat, [&] { return until.Holds(); }, until.Describe());
                    });

const Command kEndure(
    "endure", "RANGE SPOT FOE CONDITION",
    "fights as brawl does, and rests as rest does whenever the hero is down to half his health or two more of the "
    "hardest blows he has taken would finish him, until Class.field [< > ...] VALUE",
    [](Driver& driver, Arguments& arguments) {
        const float range = arguments.Number();
        const std::string spot = arguments.Word();
        const std::string foe = arguments.Word();
        const Comparison until(arguments);
        const auto isEnemy = [](const Entity& entity) { return entity.entityTag == EntityTag::Enemy; };
        const auto isOver = [&] {
            const Ref<GameManager> game = GameManager::instance();
            return until.Holds() || !PlayerCharactersManager::CurrentPlayer() ||
                   (game && game->gameState() != GameState::Started);
        };
        Pilot pilot(driver);
        Danger danger;
        while (!isOver()) {
            pilot.Duel(range, isEnemy, [&] { return isOver() || danger.IsNear(); }, until.Describe());
            if (isOver()) break;
            pilot.Rest([&] { return EveryPlaceOf(spot); }, [&] { return PlaceOf(foe); },
                       [&] { return isOver() || IsHeroWhole(); }, until.Describe());
        }
        // A lost run or a missing hero fails here, as it does in a brawl.
        if (!until.Holds()) pilot.Duel(range, isEnemy, [&] { return until.Holds(); }, until.Describe());
    });

const Command kOpenings(
    "openings", "COUNT REACTION [away DISTANCE] [MARKER]",
    "keeps a step out of a shimmering foe's reach, or about DISTANCE from him, and, REACTION seconds after its marker "
    "(Opening) shows, turns to it and strikes once; fails at the first such blow that has not landed when the marker "
    "goes out, until COUNT land or the level is won",
    [](Driver& driver, Arguments& arguments) {
        constexpr float kReach = 6;  // A yoyo's throw, well inside its sight.
        const int count = RoundToInt(arguments.Number());
        const float reaction = arguments.Number();
        std::optional<float> standOff;
        if (arguments.Accept("away")) standOff = arguments.Number();
        const std::string marker = arguments.isEmpty() ? "Opening" : arguments.Word();
        Pilot(driver).StrikeOpenings(60, kReach, count, reaction, marker, standOff);
    });

}  // namespace
}  // namespace kova::drive
