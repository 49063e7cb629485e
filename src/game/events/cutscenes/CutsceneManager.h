#pragma once

#include <functional>

#include "game/framework/Singleton.h"

namespace kova {

class CutsceneObject;
class CutsceneViewManager;

/// Plays the level's cutscenes, one at a time. Levels without any have no manager.
class CutsceneManager : public Singleton<CutsceneManager> {
public:
    static void Describe(TypeBuilder<CutsceneManager>& type);

    Event<> CutsceneStartedEvent;  ///< At once, before the transition.
    Event<> CutsceneCompletedEvent;

    Ref<CutsceneViewManager> viewManager;
    std::vector<Ref<CutsceneObject>> cutsceneObjects;

    bool isPlaying() const { return isPlaying_; }
    Ref<CutsceneObject> currentCutsceneObject() const { return currentCutsceneObject_; }

    /// `actionOnReady` runs while the transition covers the screen. Does nothing unless the level is being played.
    void Play(std::string_view cutsceneObjectName, std::function<void()> actionOnReady = {});
    Routine WaitForCompleted();

private:
    void PlayOnTransitionReady();
    void OnCutsceneCompleted();
    void FinishOnTransitionReady();

    bool isPlaying_ = false;
    Ref<CutsceneObject> currentCutsceneObject_;
};

}  // namespace kova
