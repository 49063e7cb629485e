#pragma once

#include "game/framework/views/ViewController.h"

namespace kova {

class Image;
class Label;

/// The sea monster's health on the HUD: a bar that changes colour as it empties, its share in per cent, and a warning
/// once little is left.
class KrakenStatsPanel : public ViewController {
public:
    static void Describe(TypeBuilder<KrakenStatsPanel>& type);

    Ref<Label> textTotalHpPercent;
    std::string hpPercentStringFormat = "{0} %";
    Ref<Image> krakenHpBar;
    std::vector<Color> krakenHpBarGradient;          ///< Evenly spread from empty to full.
    static constexpr float WarningThreshold = 0.2f;  ///< The share of health below which the warning comes up.

    Ref<SceneObject> warningOverlay;
    float minHpPercentToShowWarningOverlay = 0.2f;  ///< Not read: the warning always comes at `WarningThreshold`.
    float krakenHpMax = 0;

    void UpdateHealth(int hp);

protected:
    void OnFirstFrame() override;
    void OnTornDown() override;
};

}  // namespace kova
