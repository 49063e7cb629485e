/*
 * Catches falling oranges in a carried box and counts the boxes that are filled. An orange looks
 * for a box under the player it hits, hands itself over if it finds one, and dies either way. The
 * box keeps its own count, swaps its visuals and schedules its reactions with CallLater.
 * OrangeBoxManager holds a separate count, raised through AddFilledBox, and schedules its own
 * event once that reaches the total.
 */
#include "game/modes/cny/Oranges.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "game/entities/PlayerEntity.h"

namespace kova {

KOVA_TYPE(CNYOrange, Entity) {}

void CNYOrange::OnActivated() {
    if (isDestroyed()) ResetStats();  // Back from the pool.
}

void CNYOrange::OnZoneEnter(Collider& other) {
    // A dead orange is ignored, so touching several colliders does not count it twice.
    if (other.isTrigger() || isDestroyed()) return;

    // The collider may belong to a child of the player, so the search goes up to the player and
    // then down to a box.
    if (const Ref<PlayerEntity> player = other.GetInParents<PlayerEntity>()) {
        if (const auto box = player->GetInChildren<GrabbableOrangeBox>()) Collect(*box);
    }
    Kill({}, true);
}

void CNYOrange::Collect(GrabbableOrangeBox& box) { box.Collect(); }

KOVA_TYPE(GrabbableOrangeBox, GrabbableObject) {
    KOVA_FIELDS(orangeNeededPerBox, onCollectedAllOranges, delayInvoke, onCarried, onCarriedDelayInvoke, onDropped,
                onDroppedDelayInvoke, onThrown, onThrownDelayInvoke, collectingEffect, collectingEffectOffset,
                fullEffect, fullEffectOffset, fullIndicator, boxEmpty, boxFull, isCollecting, collectedOrangeCount,
                isFull);
    KOVA_METHODS(OnCollectedAllOranges, OnCarried, OnDropped, OnThrown);
}

void GrabbableOrangeBox::Collect() {
    if (!isCollecting || isFull) return;

    // The count from before the increment is compared, so the first orange alone swaps boxEmpty
    // for boxFull.
    if (collectedOrangeCount++ == 0) {
        if (boxEmpty) boxEmpty->SetActive(false);
        if (boxFull) boxFull->SetActive(true);
    }
    if (collectedOrangeCount >= orangeNeededPerBox) {
        // From here on further oranges return at the top, so the event is not scheduled again.
        // With 5 needed, oranges 1 to 4 show the collecting effect and the fifth shows the full
        // effect instead.
        isFull = true;
        ShowFulledEffect();
        if (fullIndicator) fullIndicator->SetActive(true);
        if (!onCollectedAllOranges.isEmpty()) CallLater(delayInvoke, [this] { OnCollectedAllOranges(); });
        return;
    }
    if (collectingEffect) ShowCollectingEffect();
}

void GrabbableOrangeBox::BeingCarried() { Notify(onCarried, onCarriedDelayInvoke, &GrabbableOrangeBox::OnCarried); }
void GrabbableOrangeBox::BeingDropped() { Notify(onDropped, onDroppedDelayInvoke, &GrabbableOrangeBox::OnDropped); }
void GrabbableOrangeBox::BeingThrown() { Notify(onThrown, onThrownDelayInvoke, &GrabbableOrangeBox::OnThrown); }

// An empty list schedules nothing. Otherwise the invoker runs after the delay and fires the list
// as it is by then.
void GrabbableOrangeBox::Notify(const ReactionList<>& list, float delay, void (GrabbableOrangeBox::*invoker)()) {
    if (!list.isEmpty()) CallLater(delay, [this, invoker] { (this->*invoker)(); });
}

Ref<SceneObject> GrabbableOrangeBox::ShowFulledEffect() { return SpawnEffect(fullEffect, fullEffectOffset); }
Ref<SceneObject> GrabbableOrangeBox::ShowCollectingEffect() {
    return SpawnEffect(collectingEffect, collectingEffectOffset);
}

Ref<SceneObject> GrabbableOrangeBox::SpawnEffect(const Ref<SceneObject>& effect, Vec3 offset) {
    if (!effect) return {};
    // The offset is added to the position as it is, and does not turn with the box.
    return Pool::Spawn(effect, position() + offset);
}

KOVA_TYPE(OrangeBoxManager, Component) {
    KOVA_FIELDS(totalOrangeBoxCount, onFilledAllBoxes, delayInvoke);
    KOVA_PROPERTY(filledBoxCount_, SetFilledBoxCount);
    KOVA_METHODS(InvokeEvent, AddFilledBox);
}

void OrangeBoxManager::SetFilledBoxCount(int count) {
    filledBoxCount_ = count;
    if (filledBoxCount_ >= totalOrangeBoxCount && !onFilledAllBoxes.isEmpty())
        CallLater(delayInvoke, [this] { InvokeEvent(); });
}

}  // namespace kova
