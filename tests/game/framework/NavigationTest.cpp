/*
 * Drives GameSceneManager through three small scenes and checks where it ends up and which history
 * it keeps. Visit starts a change and waits for it to finish; Retrace then walks back to the start
 * and spells out the path in scene letters. Because loading a scene places another manager, the
 * tests also cover how the surviving one deals with newcomers.
 */
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/navigation/SceneTransitionController.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        // Every scene brings its own manager, as the game's do.
        for (const char* name : {"A", "B", "C"}) {
            Scenes::Define(name, [this] {
                const auto manager = Place<GameSceneManager>();
                manager->sceneTransitionController =
                    SceneObject::Create("Cover", manager->object())->Add<SceneTransitionController>();
            });
        }
        LoadScene("A");
    }

    void Settle() {
        // A fatal assertion leaves only this helper, so a test that calls it carries on after a
        // timeout.
        ASSERT_TRUE(RunUntil([] { return !GameSceneManager::IsTransitioning(); }));
    }

    void Visit(std::string_view scene) {
        GameSceneManager::GoToScene(scene);
        Settle();
    }

    /// Goes back for as long as that is possible, and names the scenes on the way.
    std::string Retrace() {
        std::string visited = Scenes::current();
        // The length limit ends the loop if going back ever adds to the history, which would
        // otherwise never run out.
        while (GameSceneManager::GetPreviousSceneName() && visited.size() < 10) {
            GameSceneManager::GoToPreviousScene();
            Settle();
            visited += Scenes::current();
        }
        return visited;
    }
};

TEST_F(NavigationTest, OneManagerKeepsTheHistoryAndReloadsAddNothing) {
    const auto first = GameSceneManager::instance();
    Visit("B");
    Visit("B");
    Visit("A");
    GameSceneManager::GoToScene("A", true);
    EXPECT_FALSE(GameSceneManager::IsTransitioning());

    EXPECT_THAT(Scenes::FindAll<GameSceneManager>(), ::testing::ElementsAre(first));
    // The path was A, B, B, A, A, but going to the scene already shown adds no entry, so the way
    // back reads A, B, A.
    EXPECT_EQ(Retrace(), "ABA");
}

TEST_F(NavigationTest, RequestsDuringAChangeLeaveNoTrace) {
    Visit("B");
    GameSceneManager::GoToScene("C");
    // Both requests arrive while the change to C is under way and are dropped, not queued.
    GameSceneManager::GoToScene("A");
    GameSceneManager::GoToPreviousScene();
    Settle();
    EXPECT_EQ(Retrace(), "CBA");
}

TEST_F(NavigationTest, AnUnknownSceneNeitherBlocksTheGameNorEntersTheHistory) {
    Visit("Nowhere");
    ExpectError("Nowhere");
    EXPECT_EQ(GameSceneManager::GetCurrentSceneName(), "A");
    Visit("B");
    EXPECT_EQ(Retrace(), "BA");
}

TEST_F(NavigationTest, APacedLoadTakesItsRealTimeEvenInAPause) {
    GameSceneManager::instance()->loadLevelAsync = true;
    GameSceneManager::instance()->clampAsncLoadingProgress = true;
    Time::SetScale(0);
    GameSceneManager::GoToScene("B");
    RunFor(3.2s);
    // At 3.2 seconds the paced load is still waiting, and 0.4 seconds later it is done. With the
    // time scale at 0, only real time can have moved it on.
    EXPECT_EQ(Scenes::current(), "A");
    RunFor(0.4s);
    EXPECT_EQ(Scenes::current(), "B");
    EXPECT_FALSE(GameSceneManager::IsTransitioning());
}

TEST_F(NavigationTest, WorksAtOnceWithoutAManager) {
    GameSceneManager::instance()->object().Destroy();
    Step();
    GameSceneManager::GoToScene("B");
    Step();
    // A is still in the history although its manager was destroyed, so the record does not depend
    // on that manager.
    EXPECT_EQ(Retrace(), "BA");
}

}  // namespace
}  // namespace kova
