// Playing a level.
#include "driver/Command.h"
#include "driver/Inspector.h"
#include "driver/Pilot.h"
#include "driver/Sight.h"
#include "engine/ui/UIRect.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/modes/movie/Skydiving.h"

namespace kova::drive {
namespace {

// The range for fight, strike, duel, bide and smash when the script gives none. Volley, brawl and
// gun have no default and read their range as a required number.
constexpr float kFightRange = 10;

// Tries Action1 to Action4 in turn and gives the number of the one that comes next. None means the
// next word is something else, which Follow then reads as a cell.
std::optional<int> AcceptButton(Arguments& arguments) {
    for (int button = 1; button <= 4; ++button) {
        if (arguments.Accept(fmt::format("Action{}", button))) return button;
    }
    return std::nullopt;
}

// The demanding form of AcceptButton, for commands that make no sense without a button: any other
// word fails the step.
int ReadButton(Arguments& arguments) {
    if (const std::optional<int> button = AcceptButton(arguments)) return *button;
    throw StepFailure("The buttons are Action1 for the weapon, and Action2 to Action4 for the gadgets.");
}

/// The object nearest to the hero that has this name, or a component of this class.
Ref<SceneObject> FindLandmark(const std::string& name) {
    const Ref<PlayerEntity> hero = PlayerCharactersManager::CurrentPlayer();
    // With no hero there is nothing to measure from. GoTo takes the null as "not yet" and goes on
    // waiting.
    if (!hero) return nullptr;

    const auto distanceTo = [&](const SceneObject& object) { return Distance(object.position(), hero->position()); };

    Ref<SceneObject> nearest;
    for (const Ref<SceneObject>& object : EveryInLevel(name)) {
        // Whatever hangs under the hero himself would be nearest of all, so a class that he
        // carries too would lead him to himself.
        if (object->IsUnder(hero->object())) continue;
        if (!nearest || distanceTo(*object) < distanceTo(*nearest)) nearest = object;
    }
    return nearest;
}

/// For a diver: of the objects of this name or class that have yet to go by, the one he meets next. A ring already
/// flown through is behind him.
std::optional<Vec3> NextBelow(const std::string& name) {
    // How far above the diver an object may be and still count as ahead. With the diver at height
    // 100, one at 102 has a drop of -2 and stays in; one at 104 has -4 and has gone by.
    constexpr float kStillLevel = 3;
    const Ref<PlayerEntity> hero = PlayerCharactersManager::CurrentPlayer();
    if (!hero) return std::nullopt;

    std::optional<Vec3> next;
    for (const Ref<SceneObject>& object : EveryInLevel(name)) {
        // Null for anything that is no ring, so other objects are dropped by height alone.
        const Ref<SkyRing> ring = object->Get<SkyRing>();
        const float drop = hero->position().y - object->position().y;
        if ((ring && ring->isCollected()) || drop < -kStillLevel) continue;
        // Nearness is by height only, up or down. From 100, an object at 102 is 2 away and is
        // preferred to one at 90, which is 10 away.
        if (!next || std::abs(drop) < std::abs(hero->position().y - next->y)) next = object->position();
    }
    return next;
}

// Both halves must be numbers and there must be exactly two: "3,4" is a pair, while "3,4,5" and
// "a,4" give none. GoTo relies on that none to tell an object's name from a place.
std::optional<Vec2> ParsePair(const std::string& text) {
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != 2 || !ParseFloat(parts[0]) || !ParseFloat(parts[1])) return std::nullopt;
    return Vec2(*ParseFloat(parts[0]), *ParseFloat(parts[1]));
}

// Columns run along positive x and rows along negative z, so "2,3" becomes (2, 0, -3) times the
// cell size. The height is left at 0.
Vec3 ReadCell(Arguments& arguments) {
    const std::optional<Vec2> cell = ParsePair(arguments.Word());
    if (!cell) throw StepFailure("A cell is written as COLUMN,ROW.");
    return Vec3(cell->x, 0, -cell->y) * kCellSize;
}

// The first cell is read before the check for the end, so a list that is returned holds at least
// one point.
std::vector<Vec3> ReadCells(Arguments& arguments) {
    std::vector<Vec3> points{ReadCell(arguments)};
    while (!arguments.isEmpty()) points.push_back(ReadCell(arguments));
    return points;
}

// Each cell may have a button in front, held for that leg alone: "Action2 3,4 3,6" holds it on the
// way to 3,4 and lets go before the run to 3,6.
void Follow(Driver& driver, Arguments& arguments) {
    Pilot pilot(driver);
    do {
        const std::optional<int> button = AcceptButton(arguments);
        // A button that cannot be pressed ends the step at once here; the press command waits for
        // it instead.
        if (button && !pilot.Press(*button)) throw StepFailure("That button cannot be touched.");
        pilot.RunThrough(ReadCell(arguments));
        if (button) pilot.Release(*button);
    } while (!arguments.isEmpty());
    // The stick is let go after the last cell only, so nothing here stops the hero between two
    // legs. The step gives the game a frame with the stick at rest.
    pilot.PushStick({});
    driver.Step();
}

// Takes the rest of the line, so a name may hold spaces. A pair of numbers means world x and z,
// not a cell as in ReadCell: "4,-7" is x 4 and z -7, neither scaled nor turned round.
void GoTo(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Rest();
    if (const std::optional<Vec2> place = ParsePair(name)) {
        // The target is a function, and it takes the hero's height of the moment, so the point
        // stays level with him on slopes and steps.
        return Pilot(driver).WalkTo(
            [&] { return Vec3(place->x, PlayerCharactersManager::CurrentPlayer()->position().y, place->y); });
    }

    Ref<SceneObject> landmark;
    // The condition stores what it finds, so the landmark is set once the wait succeeds. The walk
    // then keeps to that object, even if another of the same name comes nearer.
    driver.Until([&] { return bool(landmark = FindLandmark(name)); }, fmt::format("a hero and an object '{}'", name));
    // The position is asked for anew at each call, so a moving object is followed. None tells the
    // pilot that the object is gone or switched off.
    Pilot(driver).WalkTo(
        [&] { return landmark && landmark->isActiveInScene() ? std::optional(landmark->position()) : std::nullopt; });
}

const Command kStick("stick", "X Y", "holds the stick there; 0 0 lets go", [](Driver& driver, Arguments& arguments) {
    // The braces matter: they fix the order of the two reads, X before Y. As arguments in
    // parentheses they could be read in either order.
    const Vec2 axis{arguments.Number(), arguments.Number()};
    // PushStick is tried again until it succeeds, so the command may come before there is a stick
    // to hold.
    driver.Until([&] { return Pilot(driver).PushStick(axis); }, "the stick");
    driver.Step(2);
});

const Command kTilt("tilt", "X Y", "tilts the phone, x to the right and y away; 0 0 holds it level",
                    [](Driver& driver, Arguments& arguments) {
                        const Vec2 axis{arguments.Number(), arguments.Number()};
                        // Unlike the stick, the tilt needs no control on the screen, so it is set
                        // without a wait.
                        Pilot(driver).Tilt(axis);
                        driver.Step();
                    });

const Command kDive("dive", "OBJECT CONDITION",
                    "tilts the phone to fly a diver through the next OBJECT below, and the next, until Class.field "
                    "[< > ...] VALUE",
                    [](Driver& driver, Arguments& arguments) {
                        const std::string name = arguments.Word();
                        const Comparison until(arguments);
                        // Target and end are both functions, asked while the flight goes on: once
                        // a ring is collected or passed, NextBelow names the next. They refer to
                        // locals of this command, which last until Dive returns.
                        Pilot(driver).Dive([&] { return NextBelow(name); }, [&] { return until.Holds(); },
                                           until.Describe());
                    });

const Command kPress("press", "ActionN", "holds a button of the pad", [](Driver& driver, Arguments& arguments) {
    const int button = ReadButton(arguments);
    // Waits for a button that cannot be pressed yet. The Pilot lasts for one try only, so the hold
    // must not depend on it; release lets go through a Pilot of its own.
    driver.Until([&] { return Pilot(driver).Press(button); }, "the button");
    driver.Step();
});

const Command kRelease("release", "ActionN", "lets it go", [](Driver& driver, Arguments& arguments) {
    Pilot(driver).Release(ReadButton(arguments));
    driver.Step();
});

const Command kGoTo("goto", "OBJECT", "walks to the nearest object of a name or class, or to X,Z", GoTo);

const Command kFollow("follow", "COLUMN,ROW ...",
                      "runs straight through these cells of the plan; ActionN is held until the next", Follow);

const Command kAdvance("advance", "COLUMN,ROW ...", "finds its way to these cells, and fights what it meets",
                       [](Driver& driver, Arguments& arguments) { Pilot(driver).Advance(ReadCells(arguments)); });

const Command kFight("fight", "[RANGE]", "beats every enemy nearby", [](Driver& driver, Arguments& arguments) {
    Pilot(driver).Fight(arguments.NumberOr(kFightRange),
                        [](const Entity& entity) { return entity.entityTag == EntityTag::Enemy; });
});

const Command kStrike("strike", "SECONDS [RANGE]", "fights the enemies nearby for that long at most",
                      [](Driver& driver, Arguments& arguments) {
                          // Read in a statement of its own, because C++ leaves the order of a
                          // call's arguments open and RANGE could otherwise be read first.
                          const float seconds = arguments.Number();
                          Pilot(driver).FightFor(seconds, arguments.NumberOr(kFightRange), [](const Entity& entity) {
                              return entity.entityTag == EntityTag::Enemy;
                          });
                      });
constexpr float kTapHold = 0.1f;  ///< How long a volley holds its button: a quick tap.

const Command kVolley(
    "volley", "ActionN SECONDS RANGE CONDITION",
    "taps a button and fights the enemies nearby for that long, again and again, until Class.field [< > ...] VALUE",
    [](Driver& driver, Arguments& arguments) {
        const int button = ReadButton(arguments);
        const float seconds = arguments.Number();
        const float range = arguments.Number();
        const Comparison until(arguments);
        const auto isEnemy = [](const Entity& entity) { return entity.entityTag == EntityTag::Enemy; };
        // The round that ends the fight may end the level too, and take the button away with the pad.
        const std::int64_t lastFrame = driver.frame() + driver.FramesOfPlay(driver.patience);
        while (!until.Holds()) {
            if (driver.frame() > lastFrame) {
                throw StepFailure(fmt::format("Waited {} s for {}.", driver.patience, until.Describe()));
            }
            // If the condition already holds, Press is not tried at all and the wait ends, even
            // when the button has gone. The hold and the release below still follow.
            driver.Until([&] { return until.Holds() || Pilot(driver).Press(button); }, "the button");
            driver.Wait(kTapHold);
            Pilot(driver).Release(button);
            // Asked again because the tap itself may have brought the end, and then there is
            // nobody left to fight.
            if (!until.Holds()) Pilot(driver).FightFor(seconds, range, isEnemy);
        }
    });
const Command kDuel("duel", "[RANGE]", "beats every enemy nearby, stepping out of the warnings on the floor",
                    [](Driver& driver, Arguments& arguments) {
                        Pilot(driver).Duel(arguments.NumberOr(kFightRange),
                                           [](const Entity& entity) { return entity.entityTag == EntityTag::Enemy; });
                    });

const Command kBrawl("brawl", "RANGE CONDITION",
                     "fights whatever comes within range, keeping clear of warnings, until Class.field [< > ...] VALUE",
                     [](Driver& driver, Arguments& arguments) {
                         const float range = arguments.Number();
                         const Comparison until(arguments);
                         // The same fight as duel with an end of its own: the condition is handed
                         // over to be asked during the fight, with its wording for the report.
                         Pilot(driver).Duel(
                             range, [](const Entity& entity) { return entity.entityTag == EntityTag::Enemy; },
                             [&] { return until.Holds(); }, until.Describe());
                     });

const Command kBide("bide", "[RANGE [CONDITION]]",
                    "beats every enemy nearby as duel does, striking only while it stands solid, until the last falls "
                    "or Class.field [< > ...] VALUE",
                    [](Driver& driver, Arguments& arguments) {
                        const float range = arguments.NumberOr(kFightRange);
                        const auto isEnemy = [](const Entity& entity) { return entity.entityTag == EntityTag::Enemy; };
                        if (arguments.isEmpty()) {
                            // An empty function stands for no condition, so the fight ends with
                            // the last enemy. The final true is what sets bide apart from duel:
                            // strikes wait until the enemy is solid.
                            return Pilot(driver).Duel(range, isEnemy, {}, "the last enemy to fall", true);
                        }
                        const Comparison until(arguments);
                        Pilot(driver).Duel(range, isEnemy, [&] { return until.Holds(); }, until.Describe(), true);
                    });

const Command kGun(
    "gun", "RANGE [CONDITION]",
    "aims a manned gun at the enemies in view and fires, until Class.field [< > ...] VALUE or none is left",
    [](Driver& driver, Arguments& arguments) {
        const float range = arguments.Number();
        // Comparison must not be built when no words are left, so this case leaves the command
        // first.
        if (arguments.isEmpty()) return Pilot(driver).Gun(range, {}, "the last enemy to fall");
        const Comparison until(arguments);
        Pilot(driver).Gun(range, [&] { return until.Holds(); }, until.Describe());
    });

const Command kSmash("smash", "OBJECT [RANGE]", "breaks everything of that name nearby",
                     [](Driver& driver, Arguments& arguments) {
                         const std::string name = arguments.Word();
                         // Picks by name instead of by the enemy tag, so crates and the like can
                         // be targets, as long as they are entities.
                         Pilot(driver).Fight(arguments.NumberOr(kFightRange),
                                             [&](const Entity& entity) { return HasName(entity.object(), name); });
                     });

const Command kSkip("skip", "", "taps through films, dialogs and tutorials",
                    [](Driver& driver, Arguments&) { Pilot(driver).Skip(); });

}  // namespace
}  // namespace kova::drive
