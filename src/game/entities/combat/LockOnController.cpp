#include "game/entities/combat/LockOnController.h"

#include "game/entities/Entity.h"
#include "game/entities/camera/MainCameraController.h"

namespace kova {
namespace {

constexpr float kPopInScale = 2;
constexpr float kPopInDuration = 0.5f;

}  // namespace

KOVA_TYPE(LockOnController, Component) { KOVA_FIELDS(lockOnIndicator); }

// Left under its character, the reticle would swing with every turn.
void LockOnController::OnFirstFrame() { object().SetParent(nullptr); }

bool LockOnController::IsTargetVisible(const Ref<SceneObject>& target) const {
    if (!target) return false;

    const Ref<Entity> entity = target->Get<Entity>();
    return !entity || !entity->invisible();
}

void LockOnController::SetTarget(Ref<SceneObject> target) {
    if (!IsTargetVisible(target)) target = nullptr;

    // The reticle holds its own share of the camera's framing, so that looking away from a boss leaves the hold that
    // the boss's zone has on it.
    const Ref<MainCameraController> camera = MainCameraController::instance();
    if (camera && target != currentTarget_) camera->RemoveLockedOnTarget(currentTarget_, object());
    currentTarget_ = target;
    PlaceIndicator();
    if (camera) camera->AddLockedOnTarget(target, object());
}

void LockOnController::PlaceIndicator() {
    const bool wasShown = lockOnIndicator->isActiveInScene();
    lockOnIndicator->SetActive(bool(currentTarget_));
    if (currentTarget_) lockOnIndicator->SetPosition(currentTarget_->position());
    if (wasShown || !lockOnIndicator->isActiveInScene()) return;

    // The reticle shows and hides often while a hero circles a foe, so one pop-in is made and played again.
    if (popIn_) return popIn_.Restart();
    popIn_ =
        Tween::Scale(lockOnIndicator, kOne, kPopInDuration).From(kOne * kPopInScale).Eased(Ease::OutBack).Reusable();
}

}  // namespace kova
