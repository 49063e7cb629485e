/*
 * Keeps each figure as a number beside the label or bar that shows it, so a reader gets the value
 * and not its text.
 */
#include "game/ui/arena/ArenaFiguresView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/hud/UIUtility.h"

namespace kova {

KOVA_TYPE(ArenaFiguresView, UIViewController) {
    KOVA_FIELDS(textClearedRound, textTimeUsed, textScore, textLevel, expBar);
}

void ArenaFiguresView::SetClearedRound(int rounds) {
    clearedRound_ = rounds;
    textClearedRound->SetText(std::to_string(rounds));
}

void ArenaFiguresView::SetTimeUsed(float seconds) {
    timeUsed_ = seconds;
    textTimeUsed->SetText(UIUtility::GetTimerString(seconds));
}

void ArenaFiguresView::SetScore(int score) {
    score_ = score;
    textScore->SetText(std::to_string(score));
}

void ArenaFiguresView::SetLevel(int level) {
    level_ = level;
    textLevel->SetText(std::to_string(level));
}

void ArenaFiguresView::SetExpProgress(float progress) {
    // The clamped value is what is stored, so the getter agrees with the bar: 1.2 is kept, and
    // read back, as 1.
    expProgress_ = Clamp01(progress);
    expBar->SetFillAmount(expProgress_);
}

}  // namespace kova
