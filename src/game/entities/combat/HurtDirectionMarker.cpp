#include "game/entities/combat/HurtDirectionMarker.h"

#include "engine/render/effects/SpriteRenderer.h"
#include "game/entities/Entity.h"

namespace kova {
namespace {

/// Nearer than this, a hit has no side it came from.
constexpr float kMinDistance = 0.05f;

}  // namespace

KOVA_TYPE(HurtDirectionMarker, Component) { KOVA_FIELDS(entity, arrow, showDuration); }

void HurtDirectionMarker::OnCreate() {
    color_ = arrow->color;
    entity->HurtEvent.Subscribe(this, &HurtDirectionMarker::OnHurt);
    Hide();
}

void HurtDirectionMarker::OnDeactivated() { Hide(); }

bool HurtDirectionMarker::isShowing() const { return shownAt_ >= 0; }

// The attacker is where a shot came from; where it landed says so only for hits that have no attacker, such as a blast.
void HurtDirectionMarker::OnHurt(Entity& hurt, Ref<Entity> attacker) {
    attacker_ = attacker;
    source_ = attacker ? attacker->position() : hurt.lastHitPosition;
    const Vec3 away = Flat(source_ - hurt.position());
    if (Length(away) < kMinDistance) return;

    direction_ = Normalized(away);
    shownAt_ = Time::unscaledNow();
    arrow->object().SetActive(true);
    LateTick();
}

void HurtDirectionMarker::LateTick() {
    if (!isShowing()) return;

    const float age = float(Time::unscaledNow() - shownAt_);
    if (age >= showDuration) return Hide();

    // It follows an attacker that moves on, as long as that stays clear of the entity.
    if (attacker_ && attacker_->object().isActive()) source_ = attacker_->position();
    const Vec3 away = Flat(source_ - entity->position());
    if (Length(away) >= kMinDistance) direction_ = Normalized(away);

    object().SetRotation(LookRotation(direction_));
    const float left = 1 - age / showDuration;
    arrow->color = color_.WithAlpha(color_.a * std::min(1.f, 2 * left));
    arrow->object().SetLocalScale(Vec3(1 + 0.35f * left * left));
}

void HurtDirectionMarker::Hide() {
    shownAt_ = -1;
    attacker_ = nullptr;
    if (arrow) arrow->object().SetActive(false);
}

}  // namespace kova
