#pragma once

#include "game/framework/views/UIViewController.h"

namespace kova {

class Image;
class Label;

/// A view that shows the figures of an arena run and the player's level: setting one writes its text, or the bar.
class ArenaFiguresView : public UIViewController {
public:
    static void Describe(TypeBuilder<ArenaFiguresView>& type);

    Ref<Label> textClearedRound;
    Ref<Label> textTimeUsed;
    Ref<Label> textScore;
    Ref<Label> textLevel;
    Ref<Image> expBar;

    int clearedRound() const { return clearedRound_; }
    void SetClearedRound(int rounds);
    float timeUsed() const { return timeUsed_; }
    void SetTimeUsed(float seconds);
    int score() const { return score_; }
    void SetScore(int score);
    int level() const { return level_; }
    void SetLevel(int level);
    float expProgress() const { return expProgress_; }
    void SetExpProgress(float progress);  ///< Clamped to 0..1.

private:
    int clearedRound_ = 0;
    float timeUsed_ = 0;
    int score_ = 0;
    int level_ = 0;
    float expProgress_ = 0;
};

}  // namespace kova
