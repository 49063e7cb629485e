#include "support/EngineTest.h"

#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/io/Resources.h"

namespace kova {
namespace {

constexpr double kHeadStart = 10;

std::filesystem::path NewTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "kova-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    return name;
}

bool Contains(std::string_view line, std::string_view text) { return line.find(text) != std::string::npos; }

}  // namespace

EngineTest::EngineTest() {
    Log::Redirect([this](LogLevel level, std::string_view text) {
        const std::scoped_lock lock(logMutex_);
        log_.emplace_back(text);
        if (level == LogLevel::Error) errors_.emplace_back(text);
    });
    settings.dataFolder = NewTemporaryFolder();
    if (exists(Engine::ShippedPack())) settings.pack = Engine::ShippedPack();
    Boot();
}

EngineTest::~EngineTest() {
    engine_.reset();
    Log::Redirect({});
    for (const std::string& error : errors_) ADD_FAILURE() << "Logged error: " << error;

    std::error_code ignored;
    remove_all(settings.dataFolder, ignored);
}

void EngineTest::Boot() {
    engine_ = std::make_unique<Engine>(settings);

    // What the build made of tests/content/.
    const auto testPack = Engine::ShippedPack().replace_filename("tests.pack");
    if (!settings.pack.empty() && exists(testPack)) Resources::Mount(Pack::Open(testPack));

    // In frames short enough for the game's clocks to count them wholly, so that the wall's clock starts level with
    // theirs, and of a length that adds up exactly: every test starts on a physics step, as the first frame does.
    while (Time::now() < kHeadStart) engine_->RunFrame(1.0 / 32);
}

void EngineTest::Reboot() {
    engine_.reset();
    Boot();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame(frameTime);
}

void EngineTest::RunFor(Duration time) { Step(RoundToInt(float(time.count() / frameTime))); }

// The limit is in the game's seconds: however long the frames, the game gets as much time as at a steady rate.
bool EngineTest::RunUntil(const std::function<bool()>& condition, Duration limit) {
    for (double time = 0; time < limit.count(); time += std::min(frameTime, Clock::kLongestFrame)) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void EngineTest::LoadScene(std::string_view scene) {
    Scenes::Load(scene);
    Step(2);
}

Ref<SceneObject> EngineTest::Place(std::string_view templatePath, Vec3 position, Quat rotation) {
    const Ref<SceneObject> original = LoadTemplate(templatePath);
    if (!original) throw std::invalid_argument(fmt::format("There is no template '{}'.", templatePath));
    return Instantiate(original, position, rotation);
}

void EngineTest::ExpectError(std::string_view text) {
    const std::scoped_lock lock(logMutex_);
    const auto taken = std::erase_if(errors_, [&](const std::string& error) { return Contains(error, text); });
    if (taken == 0) ADD_FAILURE() << "No logged error contains: " << text;
}

bool EngineTest::WasLogged(std::string_view text) const {
    const std::scoped_lock lock(logMutex_);
    return std::ranges::any_of(log_, [&](const std::string& line) { return Contains(line, text); });
}

int EngineTest::CountLogged(std::string_view text) const {
    const std::scoped_lock lock(logMutex_);
    return int(std::ranges::count_if(log_, [&](const std::string& line) { return Contains(line, text); }));
}

MATCHER_P2(IsWithin, expected, tolerance, "") { return Distance(arg, expected) <= tolerance; }

::testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) { return IsWithin(expected, tolerance); }

}  // namespace kova
