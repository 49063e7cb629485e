// Time, checks and the run itself.
#include "driver/Command.h"
#include "driver/Inspector.h"
#include "driver/Sight.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/render/Graphics.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/framework/navigation/GameSceneManager.h"

namespace kova::drive {
namespace {

// A test and the words for it, kept together so that until and expect can report a failure in the
// same terms. Both are functions: the test can be repeated frame after frame, and the wording is
// made only when a step fails.
struct Condition {
    std::function<bool()> holds;
    std::function<std::string()> describe;
};

// Tries the keywords first and takes anything else as a comparison. The functions it returns
// outlive this call, so they capture copies of what was read, not references.
Condition ReadCondition(Arguments& arguments) {
    if (arguments.Accept("scene")) {
        const std::string scene = arguments.Word();
        // The name alone is not enough: while a transition runs, the scene does not count as
        // reached.
        return {[=] { return Scenes::current() == scene && !GameSceneManager::IsTransitioning(); },
                [=] { return "the scene " + scene; }};
    }
    // One branch serves both words, and "hidden" is looked for only when "visible" is not there.
    // For "hidden", isWanted is false, so the test holds when nothing is found: false equals
    // false.
    if (const bool isWanted = arguments.Accept("visible"); isWanted || arguments.Accept("hidden")) {
        const std::string thing = arguments.Rest();
        return {[=] { return FindVisible(thing).has_value() == isWanted; },
                [=] { return fmt::format("'{}' to be {}", thing, isWanted ? "visible" : "hidden"); }};
    }
    if (arguments.Accept("near")) {
        // A foe that comes within reach, as a player waits for one rather than walking into it.
        const std::string name = arguments.Word();
        const float range = arguments.Number();
        const auto isNear = [=] {
            // Looked up at each test, since the hero may change or be missing for a while. Without
            // one, nothing is near.
            const Ref<PlayerEntity> hero = PlayerCharactersManager::CurrentPlayer();
            return hero && std::ranges::any_of(EveryInLevel(name), [&](const Ref<SceneObject>& object) {
                       const Ref<Entity> entity = object->Get<Entity>();
                       // Objects of that name that are no entities, or are dead, do not count. The
                       // range itself does: a foe exactly 5 away meets a RANGE of 5.
                       return entity && entity->isLive() && entity->hp() > 0 &&
                              Length(Flat(object->position() - hero->position())) <= range;
                   });
        };
        return {isNear, [=] { return fmt::format("a live {} within {} units", name, range); }};
    }
    const Comparison comparison(arguments);
    return {[=] { return comparison.Holds(); }, [=] { return comparison.Describe(); }};
}

const Command kWait("wait", "SECONDS", "lets that many seconds of play pass",
                    [](Driver& driver, Arguments& arguments) { driver.WaitInPlay(arguments.Number()); });

const Command kUntil("until", "CONDITION",
                     "scene NAME, visible THING, hidden THING, near NAME RANGE or Class.field [< > != ...] VALUE",
                     [](Driver& driver, Arguments& arguments) {
                         const Condition condition = ReadCondition(arguments);
                         // The condition is parsed once and tested again and again, up to the
                         // patience in force when the step begins.
                         if (driver.WaitFor(condition.holds, driver.patience)) return;
                         throw StepFailure(fmt::format("Waited {} s for {}.", driver.patience, condition.describe()));
                     });

const Command kExpect("expect", "CONDITION", "fails unless it holds now", [](Driver&, Arguments& arguments) {
    const Condition condition = ReadCondition(arguments);
    // Tested a single time, with no frame stepped, so it judges the state the previous step left
    // behind.
    if (!condition.holds()) throw StepFailure(fmt::format("Expected {}.", condition.describe()));
});

const Command kPrint("print", "[Object:]Class.field", "shows a value", [](Driver&, Arguments& arguments) {
    const std::string path = arguments.Word();
    const std::optional<std::string> value = Inspect(path);
    // A path that leads to nothing fails the step, so a script cannot take a missing object for an
    // empty value.
    if (!value) throw StepFailure(fmt::format("There is no {} now.", path));
    fmt::print("{} = {}\n", path, *value);
});

const Command kShot("shot", "FILE.png", "saves a screenshot", [](Driver&, Arguments& arguments) {
    // A relative name is resolved against the working directory of the process. The rest of the
    // line is the name, so it may hold spaces.
    Files::Write(std::filesystem::absolute(arguments.Rest()), Graphics::CaptureScreen().EncodePng());
});

const Command kStats("stats", "", "shows what drawing the frame costs", [](Driver&, Arguments&) {
    const DrawStats stats = Graphics::MeasureFrame();
    fmt::print("{} draw calls, {} triangles\n", stats.drawCalls, stats.triangles);
});

// Stays in force until it is set again. It limits until and volley, and shortens the search for
// things on the screen when it is below that search's own limit.
const Command kPatience("patience", "SECONDS", "sets how long later steps may take",
                        [](Driver& driver, Arguments& arguments) { driver.patience = arguments.Number(); });

const Command kPacks("packs", "HEALTH",
                     "from here on a fight takes a health pack from the bag whenever the hero is down to HEALTH; 0 "
                     "takes none",
                     [](Driver& driver, Arguments& arguments) { driver.packsAt = RoundToInt(arguments.Number()); });

const Command kAllow("allow", "TEXT", "puts up with logged errors that contain it",
                     [](Driver& driver, Arguments& arguments) { driver.AllowError(arguments.Rest()); });

const Command kSeed("seed", "NUMBER", "seeds the game's random numbers afresh, as --seed does at the start",
                    [](Driver&, Arguments& arguments) {
                        // Replaces the whole stream, so numbers drawn earlier have no effect on
                        // what follows. The cast drops a fraction: 7.9 seeds like 7.
                        Random::stream() = RandomStream(std::uint64_t(arguments.Number()));
                    });

const Command kLoad("load", "SCENE", "goes straight to a scene",
                    [](Driver& driver, Arguments& arguments) { driver.GoToScene(arguments.Word()); });

const Command kRestart("restart", "[HOURS]", "quits, and starts the game again that much later",
                       [](Driver& driver, Arguments& arguments) {
                           // Hours are turned into days: 36 gives 1.5. Without a number the game
                           // starts again with no time added.
                           driver.Restart(TimeSpan::FromDays(arguments.NumberOr(0) / 24));
                       });

}  // namespace
}  // namespace kova::drive
