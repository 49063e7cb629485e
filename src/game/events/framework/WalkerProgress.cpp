/*
 * Tells a polling script whether a walker has reached its target, and moves the character there
 * once its stall watch, fed with the flat distance left, reports that it no longer gets on.
 */
#include "game/events/framework/WalkerProgress.h"

#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"

namespace kova {

WalkerProgress::WalkerProgress(Ref<NPCPlayerBehaviour_Seek> walker)
    : walker_(std::move(walker)), character_(walker_->agent->Get<PlayerEntity>()) {
    stall_.Begin(walker_->target ? Length(Flat(walker_->target->position() - character_->position())) : 0);
}

bool WalkerProgress::HasArrived(float reach) {
    const Ref<SceneObject> goal = walker_->target;
    if (!goal) return false;
    if (GameEventUtil::Near(goal, character_, reach)) return true;

    if (!stall_.HasStalled(Length(Flat(goal->position() - character_->position())))) return false;
    PutBeside(goal, reach);
    return true;
}

// Within reach, on the side it came from, so that it ends up where the camera can see it arrive.
void WalkerProgress::PutBeside(const Ref<SceneObject>& goal, float reach) {
    walker_->CancelAgentMovement();
    const Vec3 away = Flat(character_->position() - goal->position());
    // On the very spot of the target there is no direction to normalise, so a fixed one stands in.
    const Vec3 side = LengthSquared(away) > 0 ? Normalized(away) : kForward;
    // Half the reach keeps the character inside it: a reach of 2 gives a gap of 1, and a reach of
    // 5 is capped at 1.5.
    const float gap = std::min(1.5f, reach * 0.5f);
    character_->object().SetPose(goal->position() + side * gap, character_->object().rotation());
    character_->characterController->Stop();
}

}  // namespace kova
