#include "game/level/hazards/CrushingWall.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/framework/relays/CollisionMessageRelay.h"
#include "game/framework/time/GameTime.h"
#include "game/level/Axes.h"

namespace kova {

namespace {

constexpr float kOpenedTolerance = 0.1f;
// How far a head goes in a 60th of a second, the frame these were tuned at.
constexpr float kStalledDistance = 0.1f;  // A head that covers less is being held up.
constexpr float kHeldDistance = 0.02f;    // One that covers less has come to rest.
constexpr float kAlignedDot = 0.9f;

// A longer frame stands for several sixtieths, and the same head goes that much further in it: judged by the whole
// frame, a head bouncing off the end of its track on a slow phone would seem to move on, and keep the way shut longer.
// A shorter one is judged as a sixtieth, since the head moves only in physics steps, and a frame sees a whole step or
// none.
bool CoversLessThan(float travel, float tunedDistance) {
    return std::abs(travel) < tunedDistance * std::max(1.f, GameTime::tunedFrames());
}

}  // namespace

KOVA_TYPE(CrushingWall, Component) {
    KOVA_FIELDS(headingPivot, head, body, headCollider, bodyCollider, targetDetector, targetDetectorCollisionRelay,
                headCollisionRelay, anchor, joint, headPositionMin, headPositionMax, bodyLenghtOffset,
                closedDistanceOffset, movementForce, damage, damageForce, delayToOpenAfterClosed,
                collisionStayDurationForCrushing, collisionShaker, restAfterOpened);
    KOVA_METHODS(TriggerClose, TriggerOpen);
}

float CrushingWall::headPosition() const { return head->object().localPosition().x; }
bool CrushingWall::isOpened() const { return std::abs(headPositionMin - headPosition()) <= kOpenedTolerance; }
bool CrushingWall::isClosed() const { return std::abs(headPositionMax - headPosition()) <= closedDistanceOffset; }

void CrushingWall::OnActivated() { Physics::IgnorePair(*headCollider, *bodyCollider); }

void CrushingWall::OnFirstFrame() {
    targetDetectorCollisionRelay->TriggerEnterEvent.Subscribe(this, &CrushingWall::OnTargetDetected);
    headCollisionRelay->CollisionEnterEvent.Subscribe(this, &CrushingWall::OnHeadContact);
    headCollisionRelay->CollisionExitEvent.Subscribe(this, &CrushingWall::OnHeadContactEnd);
    LayOutTrack();
}

void CrushingWall::LayOutTrack() {
    if (std::abs(headingDirection().x) >= kAlignedDot) head->freezePosition.z = true;
    if (std::abs(headingDirection().z) >= kAlignedDot) head->freezePosition.x = true;

    const float travel = headPositionMax - headPositionMin;
    anchor->SetLocalPosition(WithX(anchor->localPosition(), headPositionMin + travel / 2));
    joint->limit = travel / 2;
    targetDetector->SetLocalScale(WithX(targetDetector->localScale(), travel));
    targetDetector->SetLocalPosition(anchor->localPosition());
}

void CrushingWall::SetIsClosing(bool isClosing) {
    head->Wake();
    isClosing_ = isClosing;
    if (isClosing) openedFor_ = -1;
}

void CrushingWall::TriggerClose() {
    SetIsClosing(true);
    elapsedClosedTime_ = 0;
    TriggerCloseEvent();
}

void CrushingWall::TriggerOpen() {
    SetIsClosing(false);
    elapsedClosedTime_ = 0;
    TriggerOpenEvent();
}

void CrushingWall::OnTargetDetected(CollisionMessageRelay& /*sender*/, Collider& other) {
    const Ref<PlayerEntity> player = other.Get<PlayerEntity>();
    if (!isClosing_ && !isResting() && player && !player->invisible()) TriggerClose();
}

void CrushingWall::PhysicsTick() {
    if (head->isSleeping() || (isClosing_ ? isClosed() : isOpened())) return;
    head->AddForce(object().right() * (isClosing_ != isFlipped() ? movementForce : -movementForce));
}

// A head that something holds short of shut has come as far as it will: it keeps the time of a shut one, or a hero
// who leans on it would keep it out, and the way shut, for as long as they stood there.
void CrushingWall::Tick() {
    const bool hasStopped =
        CoversLessThan(headPosition() - std::exchange(lastHeadPosition_, headPosition()), kHeldDistance);
    // The head rebounds a little off the end of its track, so its rest runs from the first moment it is back.
    if (!isClosing_ && (openedFor_ >= 0 || isOpened())) openedFor_ = std::max(openedFor_, 0.f) + Time::delta();
    if (!isClosing_ || !isClosed()) TryCrushDetectedEntities();
    if (!isClosing_ || !(isClosed() || hasStopped)) {
        elapsedClosedTime_ = 0;
        return;
    }
    elapsedClosedTime_ += Time::delta();
    if (elapsedClosedTime_ > delayToOpenAfterClosed) TriggerOpen();
}

void CrushingWall::LateTick() {
    if (!head->isSleeping()) body->SetLocalScale(WithX(body->localScale(), headPosition() + bodyLenghtOffset));
}

void CrushingWall::OnHeadContact(CollisionMessageRelay& /*sender*/, const Contact& contact) {
    if (!isClosing_ || contact.points.empty()) return;
    if (Dot(contact.points.front().normal, headingDirection()) >= -kAlignedDot) return;

    const Ref<Entity> entity = contact.collider->Get<Entity>();
    if (entity && !entity->Get<CrushingWallProtector>()) {
        entity->AddForce(headingDirection() * damageForce);
        if (entity->hp() > 0 && std::ranges::count(detectedEntities_, entity) == 0) detectedEntities_.push_back(entity);
    }
    if (collisionShaker) collisionShaker->Shake();
}

void CrushingWall::OnHeadContactEnd(CollisionMessageRelay& /*sender*/, const Contact& contact) {
    if (contact.collider) std::erase(detectedEntities_, contact.collider->Get<Entity>());
}

void CrushingWall::TryCrushDetectedEntities() {
    std::erase_if(detectedEntities_, [](const auto& entity) { return !entity || !entity->object().isActiveInScene(); });
    if (detectedEntities_.empty()) return;

    const float progress = headPosition() - std::exchange(lastCollisionStayHeadPositionX_, headPosition());
    const bool isStalled = CoversLessThan(progress, kStalledDistance);
    elapsedCollisonStayTime_ = isStalled ? elapsedCollisonStayTime_ + Time::delta() : 0;
    if (!isStalled || elapsedCollisonStayTime_ <= collisionStayDurationForCrushing) return;

    for (const Ref<Entity>& entity : std::exchange(detectedEntities_, {})) Crush(*entity);
}

void CrushingWall::Crush(Entity& entity) const {
    const Ref<PlayerEntity> player = Ref(entity).As<PlayerEntity>();
    if (!player || player->hp() <= damage) return entity.Kill();

    // Nothing is left to watch under a shut ram, so the hero is taken to where he will come back at once, and the
    // camera goes with him there while he waits to reappear.
    player->Vanish();
    player->MoveToRespawnPoint();
    PlayerCharactersManager::instance()->RespawnPlayer(player, damage);
}

KOVA_TYPE(CrushingWallsPair, Component) {
    KOVA_FIELDS(width, gapBetweenWalls, wallLeft, wallRight);
    KOVA_METHODS(OnWidthChanged);
}

void CrushingWallsPair::OnFirstFrame() {
    for (const Ref<CrushingWall>& wall : {wallLeft, wallRight}) {
        const auto sync = [this, wall] { SyncWallState(*wall); };
        wall->TriggerOpenEvent.Subscribe(this, sync);
        wall->TriggerCloseEvent.Subscribe(this, sync);
    }
}

void CrushingWallsPair::SyncWallState(const CrushingWall& wall) {
    (wallLeft == wall ? wallRight : wallLeft)->SetIsClosing(wall.isClosing());
}

void CrushingWallsPair::OnWidthChanged() {
    const float half = float(width) / 2;
    wallLeft->headPositionMax = wallRight->headPositionMax = half - gapBetweenWalls / 2;
    wallLeft->object().SetLocalPosition(WithX(wallLeft->object().localPosition(), -half));
    wallRight->object().SetLocalPosition(WithX(wallRight->object().localPosition(), half));
}

KOVA_TYPE(CrushingWallLamp, Component) { KOVA_FIELDS(wall, clearLamp, shutLamp, readyLamp); }

void CrushingWallLamp::LateTick() {
    const auto show = [](const Ref<SceneObject>& lamp, bool isLit) {
        if (lamp && lamp->isActive() != isLit) lamp->SetActive(isLit);
    };
    const bool isOpen = !wall->isClosing() && (wall->isOpened() || wall->isResting());
    const bool isReady = isOpen && readyLamp && !wall->isResting();
    show(shutLamp, !isOpen);
    show(clearLamp, isOpen && !isReady);
    show(readyLamp, isReady);
}

KOVA_PLAIN_TYPE(CrushingWallProtector, Component);

}  // namespace kova
