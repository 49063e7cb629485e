#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

#include "engine/Engine.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scenes.h"

namespace kova {

using namespace std::chrono_literals;

/// Boots the real engine without a window, with the shipped content and an empty data folder of its own.
/// The clocks start some seconds in. Any logged error that the test doesn't take with `ExpectError` fails it.
class EngineTest : public ::testing::Test {
public:
    using Duration = std::chrono::duration<double>;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void RunFor(Duration time);  ///< Real time.
    /// Steps until `condition` holds, and says whether it did within `limit` of the game's time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit = 10s);

    /// Loads a scene and runs its first frame.
    void LoadScene(std::string_view scene);

    /// Shuts the engine down and boots it again on the same data folder, as when the player restarts the game.
    void Reboot();

    /// A new object with one component, set up before its `OnCreate`.
    template <class T>
    Ref<T> Place(Vec3 position = {}, const std::function<void(T&)>& setUp = {}) {
        const Ref<SceneObject> object = SceneObject::Create(TypeOf<T>().name);
        object->SetPosition(position);
        return object->Add<T>(setUp);
    }

    /// An instance of a compiled template.
    Ref<SceneObject> Place(std::string_view templatePath, Vec3 position = {}, Quat rotation = kIdentity);

    /// Checks that an error containing `text` has been logged by now, and takes all such errors off the list.
    void ExpectError(std::string_view text);
    bool WasLogged(std::string_view text) const;  ///< At any level.
    int CountLogged(std::string_view text) const;

    double frameTime = 1.0 / 60;
    EngineSettings settings;  ///< Changes count from the next `Reboot`.

private:
    void Boot();

    std::unique_ptr<Engine> engine_;
    mutable std::mutex logMutex_;
    std::vector<std::string> errors_;
    std::vector<std::string> log_;
};

/// Compares vectors within a tolerance: `EXPECT_THAT(hero->position(), IsNear({1, 0, 2}))`.
::testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 0.001f);

}  // namespace kova

namespace glm {
inline void PrintTo(const kova::Vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
}  // namespace glm
