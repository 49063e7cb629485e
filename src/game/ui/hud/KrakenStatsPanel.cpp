/*
 * Shows the Kraken's overall health as a tinted bar, a percentage and a warning overlay. The panel
 * subscribes to the boss's static health event on its first frame, and from then on each event
 * redraws everything through one method.
 */
#include "game/ui/hud/KrakenStatsPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/bosses/seamonster/EnemyBoss_Kraken.h"

namespace kova {

KOVA_TYPE(KrakenStatsPanel, ViewController) {
    KOVA_FIELDS(textTotalHpPercent, hpPercentStringFormat, krakenHpBar, krakenHpBarGradient, warningOverlay,
                minHpPercentToShowWarningOverlay);
}

void KrakenStatsPanel::OnFirstFrame() {
    ViewController::OnFirstFrame();
    // Must be read before the first UpdateHealth: with a maximum of 0 the fraction counts as 0,
    // which could raise the lasting warning at once.
    krakenHpMax = float(EnemyBoss_Kraken::overallHpMax());
    EnemyBoss_Kraken::KrakenHPUpdatedEvent().Subscribe(this, &KrakenStatsPanel::UpdateHealth);
    UpdateHealth(EnemyBoss_Kraken::overallHp());
}

void KrakenStatsPanel::OnTornDown() {
    EnemyBoss_Kraken::KrakenHPUpdatedEvent().Unsubscribe(this, &KrakenStatsPanel::UpdateHealth);
    ViewController::OnTornDown();
}

Color KrakenStatsPanel::GradientAt(float fraction) const {
    if (krakenHpBarGradient.empty()) return Color{};
    if (krakenHpBarGradient.size() == 1) return krakenHpBarGradient.front();
    // Spreads the colours evenly over 0..1. With three colours, 0.75 scales to 1.5: index 1 and
    // halfway to index 2. At 1 the lower index is held to 1 and t becomes 1, which gives the last
    // colour without reading past it.
    const float scaled = Clamp01(fraction) * float(krakenHpBarGradient.size() - 1);
    const std::size_t below = std::min(std::size_t(scaled), krakenHpBarGradient.size() - 2);
    const Color a = krakenHpBarGradient[below];
    const Color b = krakenHpBarGradient[below + 1];
    const float t = scaled - float(below);
    return a + (b - a) * t;
}

void KrakenStatsPanel::UpdateHealth(int hp) {
    const float fraction = krakenHpMax > 0 ? float(hp) / krakenHpMax : 0.f;
    if (krakenHpBar) {
        krakenHpBar->SetFillAmount(fraction);
        krakenHpBar->SetColor(GradientAt(fraction));
    }
    // Once shown, the warning stays for the rest of the fight.
    if (fraction < minHpPercentToShowWarningOverlay && warningOverlay && !warningOverlay->isActive())
        warningOverlay->SetActive(true);

    std::string text = hpPercentStringFormat;
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, std::to_string(RoundToInt(fraction * 100)));
    }
    if (textTotalHpPercent) textTotalHpPercent->SetText(text);
}

}  // namespace kova
