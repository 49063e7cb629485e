/*
 * Builds a folder of small clip and animator files with one mistake each, and checks that the
 * compiler reports every one at its line with the message expected.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "content/pipeline/Compiler.h"

namespace kova {
namespace {

using testing::Contains;
using testing::HasSubstr;

// All the mistakes go through a single build, which shows too that one bad file doesn't hide the
// errors of the others. The index in a file's name ties an error to its case.
TEST(AnimationContentTest, EachMistakeStopsTheBuildAtItsLine) {
    struct Mistake {
        std::string file, body, message;
    };
    const Mistake mistakes[] = {
        {"clips", "Run: {keys: {0: {Arm: {scael: 2}}}}", "Did you mean 'scale'?"},
        {"clips", "Run: {length: 1, keys: {2: {Arm: 10}}}", "outside the clip"},
        {"clips", "Run: {keys: {0.5: {Arm: 10}, 0.2: {Arm: 0}}}", "in order of time"},
        {"clips", "Run: {keys: {0: Gaurd}}", "Unknown pose 'Gaurd'"},
        {"clips", "Run: {keys: {0: {mirror: 0}}}", "made from itself"},
        {"clips", "Run: {from: Run}", "made from itself"},
        {"clips", "Run: {keys: {0: {self: {RigidBody.mas: 2}}}}", "Did you mean 'mass'?"},
        {"clips", "Run: {keys: {0: {self: {Animator.graph: 2}}}}", "is no number"},
        {"clips", "Run: {events: {0: Rebiuld}}", "Did you mean 'Rebuild'?"},
        {"clips", "Run: {events: {0: {SetVelocity: fast}}}", ""},
        {"clips", "Run: {events: {0: {Body.Play: Runn}}}", "There is no state or clip 'Runn'. Did you mean 'Run'?"},
        {"animators", "states: {Idel: }", "Unknown clip 'Idel'. Did you mean 'Idle'?"},
        {"animators", "states: {Idle: {then: Idel}}", "Unknown state 'Idel'"},
        {"animators", "states: {Idle: {to: {Idle: not runing}}}", "Did you mean 'running'?"},
        {"animators", "states: {Idle: {to: {Idle: running >}}}", "is no condition"},
        {"animators", "states: {Idle: {behaviours: Nothing}}", "Nothing"},
        {"animators", "extends: Nowhere", "Nowhere"},
    };

    // The process id keeps test programs that run side by side out of each other's folders.
    const std::filesystem::path root =
        std::filesystem::path(testing::TempDir()) / fmt::format("kova-animation-{}", getpid());
    create_directories(root / "content");
    // A sound set of clips for the animators to name, so that only their own mistake is left to
    // report.
    std::ofstream(root / "content/Good.clips.yaml") << "Good: {Idle: {loop: true}}";
    for (int i = 0; const Mistake& mistake : mistakes) {
        const char* header = mistake.file == "clips" ? "\n\n" : "  clips: Good\n  parameters: {running: bool}\n";
        std::ofstream(root / fmt::format("content/{}.{}.yaml", i, mistake.file))
            << fmt::format("Bad{}:\n{}  {}\n", i, header, mistake.body);
        ++i;
    }
    const CompileResult result = CompileContent({root, root / "output", root / "cache"});
    // The errors are already held in `result`, so the folder can go before they are checked.
    remove_all(root);

    for (int i = 0; const Mistake& mistake : mistakes) {
        EXPECT_THAT(result.errors, Contains(AllOf(HasSubstr(fmt::format("/{}.{}.yaml:4", i++, mistake.file)),
                                                  HasSubstr(mistake.message))));
    }
}

}  // namespace
}  // namespace kova
