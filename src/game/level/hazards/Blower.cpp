/*
 * Pushes whoever stands in a trigger area along the fan's up axis while the machine is switched
 * on. The relay's enter and exit events keep the list of occupants, and each frame works out one
 * push and gives it to those who neither resist the wind nor are sheltered from it. The list is
 * kept up while the fan is off too, so switching it on reaches those already inside.
 */
#include "game/level/hazards/Blower.h"

#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/data/run/RunState.h"
#include "game/entities/Entity.h"
#include "game/framework/relays/CollisionMessageRelay.h"
#include "game/framework/time/GameTime.h"
#include "game/framework/transforms/AutoMotion.h"

namespace kova {

KOVA_TYPE(Blower, SwitchableMachine) {
    KOVA_FIELDS(triggerArea, triggerAreaCollider, blowForce, blowDistance, obstacleLayers, obstacleCheckRadius,
                obstacleCheckOrigin, windEffect, fanRotator, ignoreObstacle);
    KOVA_METHODS(OnBlowDistanceChanged);
}

void Blower::OnFirstFrame() {
    triggerArea->TriggerEnterEvent.Subscribe(this, &Blower::OnAreaEntered);
    triggerArea->TriggerExitEvent.Subscribe(this, &Blower::OnAreaLeft);
    SwitchableMachine::OnFirstFrame();
}

void Blower::ApplyState() {
    SetPlaying(windEffect, isActivated());
    if (fanRotator) fanRotator->SetEnabled(isActivated());
}

void Blower::OnAreaEntered(CollisionMessageRelay& /*sender*/, Collider& other) {
    if (const Ref<Entity> entity = other.Get<Entity>()) triggerEntities_.Add(*entity, other);
}

void Blower::OnAreaLeft(CollisionMessageRelay& /*sender*/, Collider& other) {
    if (const Ref<Entity> entity = other.Get<Entity>()) triggerEntities_.Remove(*entity);
}

void Blower::Tick() {
    // This has to run before the loop below, which uses each entity without testing it for null.
    triggerEntities_.DropVanished();
    // A paused hero would save the pushes up, and take off when the game goes on.
    if (!isActivated() || triggerEntities_.isEmpty() || IsGamePaused()) return;

    // The push is a change of speed: given whole in every frame, a slow phone's wind would blow half as hard.
    const Vec3 push = blowDirection() * blowForce * GameTime::tunedFrames();
    for (const auto& [entity, collider] : triggerEntities_) {
        const Ref<WindResistor> resistor = entity->Get<WindResistor>();
        // A resistor that is switched off counts for nothing. It is looked at first, so that a
        // resisting entity costs no sphere cast.
        if ((resistor && resistor->isEnabled()) || IsBlockedByObstacle(*entity)) continue;
        entity->AddForce(push);
    }
}

bool Blower::IsBlockedByObstacle(const Entity& target) const {
    if (ignoreObstacle) return false;

    const auto hit = Physics::CastSphere(obstacleCheckOrigin->position(), obstacleCheckRadius, blowDirection(),
                                         blowDistance, obstacleLayers, Triggers::Ignore);
    // Both sides are compared as scene objects: a target that is itself the first thing hit is not
    // blocked, and neither is anyone when the cast hits nothing.
    return hit && &hit->collider->object() != &target.object();
}

void Blower::OnBlowDistanceChanged() {
    triggerAreaCollider->SetSize(WithY(triggerAreaCollider->size(), blowDistance));
    // The centre goes up by half the height, so that the box starts at the fan and not around it:
    // a distance of 6 gives a box 6 high centred at 3, reaching from 0 to 6.
    triggerAreaCollider->SetCenter(WithY(triggerAreaCollider->center(), blowDistance / 2));
}

KOVA_PLAIN_TYPE(WindResistor, Component);

}  // namespace kova
