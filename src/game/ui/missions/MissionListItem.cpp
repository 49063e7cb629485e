/*
 * Shows one mission in one of three states and passes button presses on as events. Initialize
 * derives the state from the mission's data and redraws the row; the button handlers then check
 * that stored state before they raise anything. The row changes no mission itself: whoever listens
 * to the events claims or replaces it, and calls Initialize again to show the result.
 */
#include "game/ui/missions/MissionListItem.h"

#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/save/SaveRecords.h"
#include "game/modes/MissionInfo.h"
#include "game/modes/MissionObject.h"

namespace kova {

KOVA_ENUM(MissionListItem::State, Ready, Completed, NotAvailable);

KOVA_TYPE(MissionListItem, Component) {
    KOVA_FIELDS(contentReady, contentNotAvailable, labelCompleted, textTitle, textDescription, textRank, textProgress,
                imageProgress, imageIcon, background, backgroundColor_Ready, backgroundColor_Completed,
                backgroundColor_NotAvailable, progressPanel, buttonReplace, buttonClaim, canvasGroup, glow,
                glowFlashCurve, glowFlashDuration);
    KOVA_METHODS(ClaimReward, ReplaceMission);
}

void MissionListItem::Initialize(Ref<MissionObject> missionObject, bool canReplaceMission) {
    missionObject_ = std::move(missionObject);
    canReplaceMission_ = canReplaceMission;
    // A tracker without its record or its info counts as an empty slot, so the other two states
    // guarantee that all three pointers are set.
    if (!missionObject_ || !missionObject_->missionRecord || !missionObject_->missionInfo) {
        currentState_ = State::NotAvailable;
    } else {
        currentState_ = missionObject_->missionRecord->isCompleted ? State::Completed : State::Ready;
    }
    UpdateContent();
}

void MissionListItem::UpdateContent() {
    // Indexed by the state's number, so the order here must match the State enum.
    static constexpr std::array kColors = {&MissionListItem::backgroundColor_Ready,
                                           &MissionListItem::backgroundColor_Completed,
                                           &MissionListItem::backgroundColor_NotAvailable};
    background->SetColor(this->*kColors[int(currentState_)]);

    const bool isAvailable = currentState_ != State::NotAvailable;
    contentReady->SetActive(isAvailable);
    contentNotAvailable->SetActive(!isAvailable);
    // An empty slot may have no mission object at all, so nothing below may run for it.
    if (!isAvailable) return;

    MissionInfo& info = *missionObject_->missionInfo;
    // Read from the record, while currentState_ is renewed only by Initialize. After a mission is
    // completed, call Initialize and not just this method, or the claim handler still sees Ready.
    const bool isCompleted = missionObject_->missionRecord->isCompleted;
    labelCompleted->SetActive(isCompleted);
    buttonClaim->SetActive(isCompleted);
    progressPanel->SetActive(!isCompleted);
    buttonReplace->SetActive(!isCompleted && canReplaceMission_);
    textTitle->SetText(info.formattedTitle());
    textDescription->SetText(info.formattedDescription());
    textRank->SetText(std::to_string(info.difficultyLevel));
    // A mission without an icon hides the image, so that a reused row doesn't keep the previous
    // mission's picture.
    const Asset<Sprite> icon = info.LoadIcon();
    imageIcon->object().SetActive(bool(icon));
    if (icon) imageIcon->SetSprite(icon);
    // Runs after the panel was switched on above, because a mission without countable progress
    // switches it off again.
    if (currentState_ == State::Ready) UpdateProgress();
}

// Needs a row with a mission: the pointers are used unchecked, so don't call it in the
// NotAvailable state.
void MissionListItem::UpdateProgress() {
    const MissionInfo& info = *missionObject_->missionInfo;
    progressPanel->SetActive(info.hasCountableProgress);
    textProgress->object().SetActive(info.hasCountableProgress);
    if (!info.hasCountableProgress) return;

    imageProgress->SetFillAmount(missionObject_->GetCurrentProgressPercent());
    textProgress->SetText(
        fmt::format("{}/{}", FormatNumber(missionObject_->missionRecord->progress), FormatNumber(info.targetProgress)));
}

void MissionListItem::ClaimReward() {
    if (currentState_ != State::Completed) return;

    GlowFlash();
    ClaimRewardEvent(*this);
}

void MissionListItem::ReplaceMission() {
    if (currentState_ == State::Ready) ReplaceMissionEvent(*this);
}

// Asking for the button on a completed or empty row hides it instead.
void MissionListItem::ToggleButtonReplace(bool active) {
    buttonReplace->SetActive(active && currentState_ == State::Ready);
}

void MissionListItem::GlowFlash() {
    if (!glow) return;

    // An earlier flash ends by hiding the glow, so it is completed before the glow is shown again.
    // Left running, it could switch the new flash off halfway.
    Tween::CompleteAll(glow);
    glow->object().SetActive(true);
    glow->SetAlpha(0);
    // The callback holds its own reference to the image, so it doesn't depend on the row or on
    // what glow refers to by then.
    const Ref<Image> shown = glow;
    Tween::Fade(glow, 1, glowFlashDuration).Eased(glowFlashCurve).OnComplete(glow, [shown] {
        shown->object().SetActive(false);
    });
}

}  // namespace kova
