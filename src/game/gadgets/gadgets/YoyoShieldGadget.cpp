/*
 * Keeps a shield object raised in front of the player while the button is held, and reports a feat
 * for each hit the shield announces. Holding both raises it and steers it, releasing cancels it,
 * and the base class drains energy meanwhile.
 */
#include "game/gadgets/gadgets/YoyoShieldGadget.h"

#include "game/data/save/SaveRecords.h"
#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/combat/LockOnController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/gadgets/Feats.h"
#include "game/gadgets/gadgets/Shield.h"

namespace kova {

KOVA_TYPE(YoyoShieldGadget, ToggleGadget) { KOVA_FIELDS(yoyoShield, relativeShieldPositionOffset, aimSpeed); }

void YoyoShieldGadget::OnFirstFrame() {
    yoyoShield->HitEntityEvent.Subscribe(this, &YoyoShieldGadget::OnShieldHitEntity);
}

// The hold raises the shield; the press only warns of low energy.
void YoyoShieldGadget::OnActionButtonDown() {
    if (!isActivated()) CheckEnergy(minActivationEnergy);
}

void YoyoShieldGadget::OnActionButtonPressed() {
    if (isActivated()) {
        UpdateShieldPosition(aimSpeed * Time::unscaledDelta());
    } else if (ownerEntity->energy() >= minActivationEnergy) {
        // Checked on every held call, so a hold begun with too little energy raises the shield
        // once there is enough.
        ToggleActive(true);
    }
}

void YoyoShieldGadget::OnToggled(bool isOn) {
    // A factor of 1 puts the shield straight at its goal before it becomes visible, instead of
    // letting it glide from its old pose.
    if (isOn) UpdateShieldPosition(1);
    yoyoShield->object().SetActive(isOn);
}

void YoyoShieldGadget::UpdateShieldPosition(float t) {
    const Ref<LockOnController> lockOn = playerActionController->lockOnController;
    const Ref<SceneObject> target = lockOn ? lockOn->currentTarget() : nullptr;
    const Vec3 aim = target ? target->position() - position() : forward();

    SceneObject& shield = yoyoShield->object();
    // The offset turns with the aim, so the default 0.85 forward always lies towards the target.
    const Vec3 goal = position() + RotationBetween(kForward, aim) * relativeShieldPositionOffset;
    shield.SetPose(Lerp(shield.position(), goal, t), Lerp(shield.rotation(), LookRotation(aim), t));
}

void YoyoShieldGadget::OnShieldHitEntity() {
    ReportFeat(&GameStatistics::blockCount_YoyoShield, "BlockWithYoyoShield");
}

}  // namespace kova
