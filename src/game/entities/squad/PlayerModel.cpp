/*
 * Exposes the fields of the costume models to the type system and gives two of them behaviour. One
 * swaps the object group its clips animate and then has the animator look its targets up again.
 * The other hides a screen at its first frame and shows it for a moment each time the companion's
 * decoy event fires.
 */
#include "game/entities/squad/PlayerModel.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "game/entities/combat/HitBox.h"
#include "game/gadgets/gadgets/companion/ZKCompanionBehaviour.h"

namespace kova {

KOVA_TYPE(PlayerModel, EntityModel) { KOVA_FIELDS(grabbableObjectPlaceholder); }

KOVA_TYPE(PlayerModel_Shooter, PlayerModel) { KOVA_FIELDS(targetBoneForAimingRotation); }

KOVA_TYPE(PlayerModel_Melee, PlayerModel) { KOVA_FIELDS(hitboxBinder); }

KOVA_PLAIN_TYPE(PlayerModel_Serrin, PlayerModel_Shooter);
KOVA_PLAIN_TYPE(PlayerModel_Vyra, PlayerModel_Shooter);
KOVA_PLAIN_TYPE(PlayerModel_Nessa, PlayerModel_Melee);
KOVA_PLAIN_TYPE(PlayerModel_Brom, PlayerModel_Melee);

KOVA_TYPE(PlayerModel_Dunmo, PlayerModel_Melee) { KOVA_FIELDS(plasmaShieldPlaceholder_L, plasmaShieldPlaceholder_R); }

KOVA_TYPE(PlayerModel_Kalder, PlayerModel_Melee) {
    KOVA_FIELDS(attackEffectsGroupName, attackEffectsGroupContainer, currentAttackEffectsGroup);
}

// The new group takes over the old one's parent, name and a neutral local pose, so clips that
// address it by name keep working. It must exist and differ from the current group, which is
// destroyed here.
void PlayerModel_Kalder::RebindAttackEffects(Ref<SceneObject> newAttackEffectsGroup) {
    if (currentAttackEffectsGroup) {
        // It lives until the end of the frame, and the animator must not find it by name meanwhile.
        currentAttackEffectsGroup->SetParent(nullptr);
        currentAttackEffectsGroup->Destroy();
    }
    currentAttackEffectsGroup = newAttackEffectsGroup;
    newAttackEffectsGroup->SetParent(attackEffectsGroupContainer);
    newAttackEffectsGroup->SetLocalPose(kZero, kIdentity, kOne);
    newAttackEffectsGroup->SetName(attackEffectsGroupName);
    // Comes last, because the lookup has to see the new group already under its container and
    // bearing its final name.
    animator->Rebind();
}

KOVA_TYPE(PlayerModel_Joren, PlayerModel) { KOVA_FIELDS(watchScreen, screenTweenScale, screenTweenDuration); }

void PlayerModel_Joren::OnFirstFrame() {
    watchScreen->SetActive(false);
    ZKCompanionBehaviour::ZKDecoyStarted->Subscribe(this, &PlayerModel_Joren::ShowWatchScreen);
}

// Grows the screen, holds it and shrinks it to nothing before hiding it. With the default duration
// of 0.1 that takes 0.1 + 1 + 0.1 = 1.2 seconds.
void PlayerModel_Joren::ShowWatchScreen() {
    constexpr float kShownFor = 1;

    watchScreen->SetActive(true);
    Tween::Sequence(this)
        .Then(Tween::Scale(watchScreen, kOne * screenTweenScale, screenTweenDuration))
        .Wait(kShownFor)
        .Then(Tween::Scale(watchScreen, kZero, screenTweenDuration))
        .Call([this] { watchScreen->SetActive(false); });
}

}  // namespace kova
