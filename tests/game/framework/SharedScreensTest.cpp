/*
 * Runs the message box, the loading view and a scene reload inside the Lobby scene, driven by taps
 * at button centres and by letting time pass. Ask collects the answers in a list, so a test can
 * tell which taps counted. The half-second waits matter, because they let a view finish opening or
 * closing before the next step.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/Label.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/views/LoadingViewController.h"
#include "game/framework/views/MessageBox.h"

namespace kova {
namespace {

using enum MessageBoxResult;

class SharedScreensTest : public CanvasTest {
protected:
    SharedScreensTest() { LoadScene("Lobby"); }

    void Ask(MessageBoxButtons buttons) {
        MessageBox::instance()->Show("Leave the mission?", buttons,
                                     [this](MessageBoxResult answer) { answers.push_back(answer); });
    }

    void TapOn(const Ref<SceneObject>& button) { Tap(button->Get<UIRect>()->screenCenter()); }

    std::vector<MessageBoxResult> answers;
};

TEST_F(SharedScreensTest, TheMessageBoxAnswersOnceItIsReadyAndItsCrossAnswersNothing) {
    const Ref<MessageBox> box = MessageBox::instance();
    Ask(MessageBoxButtons::YesNo);
    // No time has passed since Show, so this Yes must not count; the final list holds just the
    // later No.
    TapOn(box->buttonYes);
    RunFor(0.5s);
    EXPECT_EQ(box->GetContentDisplayText(), "Leave the mission?");
    EXPECT_FALSE(box->buttonOk->isActive());
    TapOn(box->buttonNo);
    EXPECT_TRUE(AudioManager::instance()->soundSource->isPlaying());
    RunFor(0.5s);

    Ask(MessageBoxButtons::Ok);
    RunFor(0.5s);
    // The cross closes the box without calling the handler, so the second question adds no answer.
    TapOn(box->buttonClose);
    RunFor(0.5s);
    EXPECT_EQ(box->viewState(), ViewState::Closed);
    EXPECT_EQ(answers, std::vector{No});
}

TEST_F(SharedScreensTest, AHandlerMayAskTheNextQuestion) {
    const Ref<MessageBox> box = MessageBox::instance();
    // Left open, the box can be refilled from inside its own handler. ChangeContentAndButtons
    // brings a new handler along, so the tap on Ok reaches that one and Ok is the sole answer.
    box->closeViewOnButtonSelected = false;
    box->Show("Buy it?", MessageBoxButtons::YesNo, [&](MessageBoxResult) {
        box->ChangeContentAndButtons("Thanks!", MessageBoxButtons::Ok,
                                     [&](MessageBoxResult answer) { answers.push_back(answer); });
    });
    RunFor(0.5s);
    TapOn(box->buttonYes);
    EXPECT_EQ(box->GetContentDisplayText(), "Thanks!");
    TapOn(box->buttonOk);
    EXPECT_EQ(answers, std::vector{Ok});
}

TEST_F(SharedScreensTest, APausedSceneCanBeLeftAndItsBoxGoesDeaf) {
    const Ref<MessageBox> box = MessageBox::instance();
    Time::SetScale(0);
    Ask(MessageBoxButtons::Ok);
    RunFor(0.5s);

    GameSceneManager::ReloadCurrentScene();
    UISystem::Select(box->buttonOk);
    // Called directly while the reload is under way, the click must not reach the handler, and the
    // list stays empty.
    box->OnButtonClick(*box->buttonOk);
    EXPECT_TRUE(RunUntil([] { return !GameSceneManager::IsTransitioning(); }, 2s));
    EXPECT_TRUE(answers.empty());
    // The reference turns false once the reload has destroyed the box.
    EXPECT_FALSE(box);
    EXPECT_EQ(Scenes::FindAll<AudioManager>().size(), 1u);
}

TEST_F(SharedScreensTest, TheLoadingViewKeepsAMessageWrittenBeforeItShows) {
    const auto loading = Scenes::Find<LoadingViewController>();
    const auto failure = loading->stateContents.back();
    failure->SetMessage("No signal");
    loading->Show(LoadingViewController::State::Failed);
    RunFor(0.5s);
    EXPECT_EQ(failure->textMessage->text(), "No signal");

    TapOn(failure->object().FindChild("Dismiss"));
    RunFor(0.5s);
    EXPECT_EQ(loading->viewState(), ViewState::Closed);
}

}  // namespace
}  // namespace kova
