#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/views/UIViewController.h"

namespace kova {

class Label;

/// The crons collected in this run.
class CronPanelController : public Component {
public:
    static void Describe(TypeBuilder<CronPanelController>& type);

    Ref<Label> textCronCount;
    float textCronCountTweenDuration = 0.3f;
    float textCronCountTweenScale = 1.2f;
    Curve textCronCountTweenCurve{{{0, 0}, {0.3f, 1}, {1, 0}}};  ///< Ends at 0, so that the number springs back.

    int cronCount() const { return cronCount_; }
    void SetCronCount(int count);

private:
    int cronCount_ = 0;
    Tween pulse_;
};

/// The wallet: the crons in the save, shown beside menus.
class PlayerCronPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<PlayerCronPanelController>& type);

    Ref<Label> textCronCount;
    bool shouldUpdateOnCurrencyUpdated = false;  ///< Leave it off in levels, whose result screen counts it up.

    int cronCount() const { return cronCount_; }
    void SetCronCount(int count);
    void UpdateCronCount();

    void OnFirstFrame() override;

protected:
    void ActivateView() override;

private:
    int cronCount_ = 0;
};

}  // namespace kova
