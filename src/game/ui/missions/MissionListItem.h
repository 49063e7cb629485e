/*
 * Declares a reusable row that is bound to a mission with Initialize and can be bound again at any
 * time. Its owner listens to the two events, which carry the row itself, so one handler can serve
 * several rows.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace kova {

class CanvasGroup;
class Image;
class Label;
class MissionObject;

/// One slot of the daily-mission panel: a running mission with its bar, a finished one to claim, or an empty face.
class MissionListItem : public Component {
public:
    static void Describe(TypeBuilder<MissionListItem>& type);

    // The numbers index the table of background colours in UpdateContent; reorder both together.
    enum class State { Ready, Completed, NotAvailable };

    Event<MissionListItem&> ClaimRewardEvent;
    Event<MissionListItem&> ReplaceMissionEvent;

    Ref<SceneObject> contentReady;
    Ref<SceneObject> contentNotAvailable;
    Ref<SceneObject> labelCompleted;
    Ref<Label> textTitle;
    Ref<Label> textDescription;
    Ref<Label> textRank;
    Ref<Label> textProgress;
    Ref<Image> imageProgress;  ///< Filled to the share done.
    Ref<Image> imageIcon;
    Ref<Image> background;
    Color backgroundColor_Ready;
    Color backgroundColor_Completed;
    Color backgroundColor_NotAvailable;
    Ref<SceneObject> progressPanel;
    Ref<SceneObject> buttonReplace;
    Ref<SceneObject> buttonClaim;
    // The owning panel fades the whole row through this.
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> glow;
    Curve glowFlashCurve = Curve::Smooth();
    float glowFlashDuration = 0.3f;

    const Ref<MissionObject>& missionObject() const { return missionObject_; }
    State currentState() const { return currentState_; }
    bool canReplaceMission() const { return canReplaceMission_; }

    void Initialize(Ref<MissionObject> missionObject, bool canReplaceMission);
    // Redraws from the state that Initialize stored, without working it out again.
    void UpdateContent();
    void UpdateProgress();
    void ClaimReward();
    void ReplaceMission();
    void ToggleButtonReplace(bool active);
    void GlowFlash();

private:
    // Null in an empty slot.
    Ref<MissionObject> missionObject_;
    State currentState_ = State::NotAvailable;
    // Set by the owner for the replace button; it has no effect on completed or empty rows.
    bool canReplaceMission_ = false;
};

}  // namespace kova
