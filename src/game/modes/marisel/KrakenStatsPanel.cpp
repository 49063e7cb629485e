/*
 * Shows the sea monster's overall health as a bar, a percentage and a warning, reading the maximum
 * once on the first frame and then following the boss's health event until the panel is torn down.
 */
#include "game/modes/marisel/KrakenStatsPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/bosses/seamonster/EnemyBoss_Kraken.h"
#include "game/ui/hud/StatBar.h"

namespace kova {

KOVA_TYPE(KrakenStatsPanel, ViewController) {
    KOVA_FIELDS(textTotalHpPercent, hpPercentStringFormat, krakenHpBar, krakenHpBarGradient, warningOverlay,
                minHpPercentToShowWarningOverlay);
}

void KrakenStatsPanel::OnFirstFrame() {
    ViewController::OnFirstFrame();
    krakenHpMax = float(EnemyBoss_Kraken::overallHpMax());
    EnemyBoss_Kraken::KrakenHPUpdatedEvent().Subscribe(this, &KrakenStatsPanel::UpdateHealth);
    // Fills the panel at once instead of waiting for the first event; the maximum has to be set by
    // now.
    UpdateHealth(EnemyBoss_Kraken::overallHp());
}

void KrakenStatsPanel::OnTornDown() {
    EnemyBoss_Kraken::KrakenHPUpdatedEvent().Unsubscribe(this, &KrakenStatsPanel::UpdateHealth);
    ViewController::OnTornDown();
}

void KrakenStatsPanel::UpdateHealth(int hp) {
    // A maximum of 0 counts as empty, which avoids dividing by zero. 150 of 1000 gives 0.15: "15
    // %" and, below 0.2, the warning.
    const float fraction = krakenHpMax > 0 ? float(hp) / krakenHpMax : 0.f;
    if (krakenHpBar) ShowShare(*krakenHpBar, krakenHpBarGradient, fraction);
    // Once shown, the warning stays for the rest of the fight.
    if (fraction < WarningThreshold && warningOverlay && !warningOverlay->isActive()) warningOverlay->SetActive(true);

    if (textTotalHpPercent) textTotalHpPercent->SetText(Format(hpPercentStringFormat, RoundToInt(fraction * 100)));
}

}  // namespace kova
