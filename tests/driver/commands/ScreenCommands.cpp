// Reading and touching the screen.
#include "driver/Command.h"
#include "driver/Sight.h"
#include "engine/core/Text.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"

namespace kova::drive {
namespace {

// The longest that Aim looks for a thing, in seconds. The driver's patience can only shorten it: a
// patience of 30 still gives 10, a patience of 4 gives 4.
constexpr float kAppearingTime = 10;

/// "0.5,0.2" is a place, in shares of the screen from its lower left corner.
std::optional<Vec2> ParsePlace(const std::string& text) {
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != 2 || !ParseFloat(parts[0]) || !ParseFloat(parts[1])) return std::nullopt;
    const Vec2 share(*ParseFloat(parts[0]), *ParseFloat(parts[1]));
    // The limit of 1 separates shares from other pairs: "0.5,0.2" on a screen of 1000 by 500 is
    // the point (500, 100), while "3,4" is no place and Aim looks for a thing of that name.
    return std::max(share.x, share.y) <= 1 ? std::optional(share * Screen::size()) : std::nullopt;
}

/// Waits for a thing to come into reach and to hold still, as a player would.
Vec2 Aim(Driver& driver, const std::string& thing, std::optional<Vec2> (*find)(const std::string&)) {
    // A place needs no search and no wait, since it cannot move or be missing.
    if (const std::optional<Vec2> place = ParsePlace(thing)) return *place;

    // Of alternatives, as "ButtonNo|RateAppPanel/Close", the first that shows is aimed at.
    const std::vector<std::string> alternatives = Split(thing, '|');
    // The order in which the alternatives are written is their rank. All are looked for anew at
    // each call, so a different one may be found from one look to the next.
    const auto findAny = [&]() -> std::optional<Vec2> {
        for (const std::string& alternative : alternatives) {
            if (const std::optional<Vec2> found = find(alternative)) return found;
        }
        return std::nullopt;
    };

    std::optional<Vec2> point;
    const auto isSteady = [&] {
        // Puts the new find into point and hands back the old one. The first look has nothing
        // before it, so at least two are needed. A button sliding from y 50 to 58 has moved 8 and
        // is not steady; from 58 to 58.4 it passes.
        const std::optional<Vec2> before = std::exchange(point, findAny());
        return before && point && Distance(*before, *point) < 1;
    };
    // The wait succeeds only when the last look found something, so point holds a value here.
    if (driver.WaitFor(isSteady, std::min(kAppearingTime, driver.patience))) return *point;
    throw StepFailure(fmt::format("'{}' {}.", thing, FindVisible(thing) ? "cannot be tapped" : "is not in view"));
}

void Monkey(Driver& driver, float seconds) {
    // A stream of its own, so the monkey draws nothing from the game's random numbers. Seeded with
    // the frame, it makes the same draws whenever it starts at the same frame.
    RandomStream random(driver.frame());
    const auto anywhere = [&] { return Vec2{random.Value(), random.Value()} * Screen::size(); };

    for (const auto end = driver.frame() + driver.FramesIn(seconds); driver.frame() < end;) {
        // Gathered anew each round, because the last touch may have opened or closed something.
        std::vector<Vec2> controls;
        for (const Ref<SceneObject>& root : Scenes::roots()) {
            std::ranges::copy(TappablePointsUnder(*root), std::back_inserter(controls));
        }

        // Half the rounds tap a control, a fifth tap anywhere and the rest drag. With no control
        // in view, the first share falls to the second, so seven in ten tap anywhere.
        const float mood = random.Value();
        const Vec2 place = anywhere();
        if (mood < 0.5f && !controls.empty()) {
            driver.Tap(controls[random.Range(0, int(controls.size()))]);
        } else if (mood < 0.7f) {
            driver.Tap(place);
        } else {
            // Hides the loop's end, which is a frame number, inside this branch only.
            const Vec2 end = anywhere();
            driver.Drag(place, end, random.Range(0.05f, 0.8f));
        }
        driver.Step(random.Range(0, 12));
    }
}

const Command kScreen("screen", "", "lists what can be read and tapped",
                      [](Driver&, Arguments&) { fmt::print("{}", DescribeScreen()); });

const Command kTap("tap", "THING",
                   "a caption, a text key, an object's name or path, or a place such as 0.5,0.2; of THING|THING, the "
                   "first that shows",
                   [](Driver& driver, Arguments& arguments) {
                       // Aims with FindTappable, while drag and wheel use FindVisible, as those
                       // may start on something that takes no tap.
                       driver.Tap(Aim(driver, arguments.Rest(), FindTappable));
                   });

const Command kReach("reach", "SCENE THING|...",
                     "waits for a scene, and taps the things whenever they turn up meanwhile",
                     [](Driver& driver, Arguments& arguments) {
                         const std::string scene = arguments.Word();
                         const std::vector<std::string> things = Split(arguments.Rest(), '|');
                         const auto hasArrived = [&] {
                             // Comes before the taps, so that nothing is touched once the wanted
                             // scene is there.
                             if (Scenes::current() == scene) return true;
                             for (const std::string& thing : things) {
                                 // Every listed thing in view is tapped in the same look, unlike
                                 // tap, which settles for the first. It is tapped at once, without
                                 // waiting for it to hold still.
                                 if (const std::optional<Vec2> point = FindTappable(thing)) driver.Tap(*point);
                             }
                             return false;
                         };
                         driver.Until(hasArrived, "the scene " + scene);
                     });

const Command kDrag("drag", "THING THING [SECONDS]", "drags a finger from one to the other",
                    [](Driver& driver, Arguments& arguments) {
                        // The start is a fixed point before the second thing is looked for, so it
                        // does not follow the first if that moves meanwhile.
                        const Vec2 from = Aim(driver, arguments.Word(), FindVisible);
                        const Vec2 to = Aim(driver, arguments.Word(), FindVisible);
                        driver.Drag(from, to, arguments.NumberOr(0.5f));
                    });

const Command kWheel("wheel", "THING NOTCHES", "turns a mouse wheel over it, away from the player when positive",
                     [](Driver& driver, Arguments& arguments) {
                         const Vec2 at = Aim(driver, arguments.Word(), FindVisible);
                         Input::TurnWheel(at, arguments.Number());
                         driver.Step(2);
                     });

const Command kBack("back", "", "presses the phone's back button", [](Driver& driver, Arguments&) {
    // The game takes Escape for the back button. Press and release are both given before the two
    // frames are stepped.
    Input::PressKey(Key::Escape);
    Input::ReleaseKey(Key::Escape);
    driver.Step(2);
});

// The keyboard of a desktop, which holds the pad's buttons in place of thumbs: J, K, L, semicolon, the arrows...
const Command kKey("key", "KEY [SECONDS]", "taps a key, or holds it that long",
                   [](Driver& driver, Arguments& arguments) {
                       const std::string name = arguments.Word();
                       const std::optional<Key> key = ParseEnum<Key>(name);
                       // None is a member of the enum and so may parse like a real key; it has to
                       // be ruled out by hand.
                       if (!key || *key == Key::None) throw StepFailure(fmt::format("There is no key '{}'.", name));
                       Input::PressKey(*key);
                       // Without SECONDS the wait is 0, which makes it a tap. The key is let go
                       // only afterwards, and the last step gives the game a frame with it up.
                       driver.Wait(arguments.NumberOr(0));
                       Input::ReleaseKey(*key);
                       driver.Step();
                   });

const Command kMonkey("monkey", "SECONDS", "touches at random",
                      [](Driver& driver, Arguments& arguments) { Monkey(driver, arguments.Number()); });

}  // namespace
}  // namespace kova::drive
