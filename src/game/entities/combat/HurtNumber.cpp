#include "game/entities/combat/HurtNumber.h"

#include "engine/ui/Label.h"
#include "game/entities/Entity.h"

namespace kova {

KOVA_TYPE(HurtNumber, Component) { KOVA_FIELDS(entity, label, showDuration, rise); }

void HurtNumber::OnCreate() {
    restPosition_ = object().localPosition();
    color_ = label->color();
    lastHp_ = entity->hp();
    entity->HPUpdatedEvent.Subscribe(this, &HurtNumber::OnHpUpdated);
    Hide();
}

// A hidden entity still loses health, as a hero does who reappears at a checkpoint already hurt by the fall; the number
// then shows as soon as it is back.
void HurtNumber::OnDeactivated() { Hide(); }

void HurtNumber::OnHpUpdated(int hp) {
    const int lost = std::exchange(lastHp_, hp) - hp;
    if (lost <= 0) return;

    shownLoss_ = (isShowing() ? shownLoss_ : 0) + lost;
    shownAt_ = Time::unscaledNow();
    label->SetText(fmt::format("-{}", shownLoss_));
    label->object().SetActive(true);
    LateTick();
}

void HurtNumber::LateTick() {
    if (!isShowing()) return;

    const float age = float(Time::unscaledNow() - shownAt_);
    if (age >= showDuration) return Hide();

    const float progress = age / showDuration;
    object().SetLocalPosition(restPosition_ + kUp * (rise * (1 - (1 - progress) * (1 - progress))));
    label->SetColor(color_.WithAlpha(color_.a * std::min(1.f, 3 * (1 - progress))));
    label->object().SetLocalScale(Vec3(1 + 0.4f * std::max(0.f, 1 - progress * 6)));
}

void HurtNumber::Hide() {
    shownAt_ = -1;
    shownLoss_ = 0;
    if (label) label->object().SetActive(false);
}

}  // namespace kova
