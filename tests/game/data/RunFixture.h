#pragma once

#include "engine/ui/Label.h"
#include "game/data/SaveFixture.h"
#include "game/data/run/LevelModeGameManager.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/framework/views/UIViewController.h"
#include "game/ui/hud/CountdownTimer.h"
#include "game/ui/hud/CronPanelController.h"
#include "game/ui/hud/GameUIManager.h"

namespace kova {

/// A story level with nothing in it but its referee and a bare HUD, whose ready view closes after half a second.
class RunFixture : public SaveFixture {
public:
    RunFixture() {
        AddText("Data/LevelResultBenchmarkList",
                "<ArrayOfLevelResultBenchmark><LevelResultBenchmark><level>2</level>"
                "<clearTime>60</clearTime></LevelResultBenchmark></ArrayOfLevelResultBenchmark>");
    }

    /// Leaves the run in `Ready`.
    void EnterLevel(const std::string& scene = "World_1_Level_2") {
        // Empty templates hide the shipped intros, which would pause the run and need the real HUD.
        for (const std::string& intro : {"LevelIntro_" + scene, std::string("GenericLevelIntroEvent")}) {
            MakeTemplate(SceneObject::Create(intro), "GameEvents/" + intro);
        }
        EnterScene(scene, [this] {
            Place<GameEventManager>();
            Place<PlayerCharactersManager>();
            run = Place<LevelModeGameManager>();
            hud = PlaceHud();
        });
    }

    /// The HUD's views as bare objects.
    Ref<GameUIManager> PlaceHud() {
        const Ref<GameUIManager> bare = Place<GameUIManager>();
        bare->gameReadyView = Place<UIViewController>();
        bare->gameReadyView->autoClose = true;
        bare->gameReadyView->autoCloseDelay = 0.5f;
        bare->gameWinView = Place<UIViewController>();
        bare->gameLoseView = Place<UIViewController>();
        (bare->cronPanelController = Place<CronPanelController>())->textCronCount = Place<Label>();
        (bare->playerCronPanel = Place<PlayerCronPanelController>())->textCronCount = Place<Label>();
        (bare->countdownTimer = Place<CountdownTimer>())->textTimer = Place<Label>();
        return bare;
    }

    void WaitForStart() {
        ASSERT_TRUE(RunUntil([&] { return run->gameState() == GameState::Started; }));
    }

    void StartLevel(const std::string& scene = "World_1_Level_2") {
        EnterLevel(scene);
        WaitForStart();
    }

    Ref<LevelModeGameManager> run;
    Ref<GameUIManager> hud;
};

}  // namespace kova
