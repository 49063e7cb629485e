#pragma once

#include "engine/tween/Tween.h"
#include "game/data/Ids.h"
#include "game/framework/views/UIViewController.h"

namespace kova {

class Image;
class Label;
struct Reward;

/// A backdrop that throbs for as long as the view is up.
class WarningViewController : public UIViewController {
public:
    static void Describe(TypeBuilder<WarningViewController>& type);

    Ref<Image> background;
    float fadeDuration = 0.3f;

protected:
    void ActivateView() override;
    void DeactivateView() override;

private:
    void StopThrobbing();

    Tween fade_;
    Color originalBackgroundColor_;
};

/// Names what a chest has given.
class ItemRewardHUDPanel : public UIViewController {
public:
    static void Describe(TypeBuilder<ItemRewardHUDPanel>& type);

    Ref<Label> textReward;
    /// Over the reward's name: "found" for an item, and for crons that they went straight into the wallet, as the
    /// level's own count only holds the crons picked up in it.
    Ref<SceneObject> foundHint;
    Ref<SceneObject> bankedHint;

    using UIViewController::Show;
    void Show(const Reward& reward);

    void OnDeactivated() override;
};

/// Presents a new gadget.
class GadgetUnlockViewController : public UIViewController {
public:
    static void Describe(TypeBuilder<GadgetUnlockViewController>& type);

    Ref<Label> textGadgetName;
    Ref<Image> imageGadgetIcon;
    Ref<Label> textGadgetDescription;  ///< Optional. What it does, in the words of the upgrade store.

    GadgetId gadgetId() const { return gadgetId_; }

    using UIViewController::Show;
    void Show(GadgetId gadgetId);

private:
    GadgetId gadgetId_ = GadgetId::Undefined;
};

/// The banner that announces each arena round.
class ArenaRoundIntroPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<ArenaRoundIntroPanelController>& type);

    Ref<Label> textRound;
    std::string textRoundFormat = "Round {0}";  ///< Also a key of the localisation table.

    void Show() override;
};

}  // namespace kova
