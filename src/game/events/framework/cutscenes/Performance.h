#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace kova {

// What cutscenes and in-level videos have in common: one plays at a time, and a transition hides each change.

class ViewController;

/// Hides a change of picture behind a full-screen view. Make that view interruptible: a transition asked for while it
/// closes would otherwise wait for ever.
class TransitionCurtain : public Component {
public:
    static void Describe(TypeBuilder<TransitionCurtain>& type);

    /// Covers the screen, runs `actionOnReady` if there is one, and uncovers it again.
    Routine ShowTransition(std::function<void()> actionOnReady, bool showLettebox);
    void ShowTransition();  ///< Just the blink, unless one is under way.

    // Both start the transition on this component.
    void StartTransitionIn(std::function<void()> actionOnReady) { Start(ShowTransition(actionOnReady, true)); }
    void StartTransitionOut(std::function<void()> actionOnReady) { Start(ShowTransition(actionOnReady, false)); }

    virtual void ToggleLetterbox(bool /*active*/) {}

private:
    virtual Ref<ViewController> transitionView() const = 0;
};

/// A cutscene or a video. Its object is active only while it plays.
class Performance : public Component {
public:
    static void Describe(TypeBuilder<Performance>& type);

    bool showTransitionOnStart = true;
    bool showTransitionOnFinish = true;

    virtual void Finish() = 0;
};

/// Takes a performance from its opening transition to its closing one.
class PerformanceManager : public Component {
public:
    bool isPlaying() const { return isPlaying_; }
    Routine WaitForCompleted();

protected:
    template <class T>
    static Ref<T> FindNamed(const std::vector<Ref<T>>& performances, std::string_view name) {
        const auto found =
            std::ranges::find(performances, name, [](const Ref<T>& each) { return each->object().name(); });
        return found == performances.end() ? nullptr : *found;
    }

    /// Does nothing without a performance, or unless the level is being played.
    void Begin(Ref<Performance> performance, std::function<void()> actionOnReady);
    void OnPerformanceCompleted();  ///< Counts once for each `Begin`.

    Ref<Performance> current() const { return current_; }

private:
    virtual TransitionCurtain& curtain() const = 0;
    virtual void PlayOnTransitionReady() = 0;  ///< Starts `current`, and has its end reported.
    virtual void AnnounceStart() = 0;
    virtual void AnnounceEnd() = 0;

    void FinishOnTransitionReady();

    Ref<Performance> current_;
    bool isPlaying_ = false;
    bool awaitsCompletion_ = false;
};

}  // namespace kova
