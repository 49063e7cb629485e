#pragma once

#include "game/entities/Entity.h"
#include "game/level/interaction/GrabbableObject.h"

namespace kova {

class GrabbableOrangeBox;

/// A falling orange: caught in the box that a hero carries, and lost on anything else solid that it meets.
class CNYOrange : public Entity {
public:
    static void Describe(TypeBuilder<CNYOrange>& type);

    void Collect(GrabbableOrangeBox& box);

protected:
    void OnActivated() override;
    void OnZoneEnter(Collider& other) override;
};

/// A box that a hero carries to catch oranges in, full at five. It tells the scene when it is carried, dropped,
/// thrown and filled.
class GrabbableOrangeBox : public GrabbableObject {
public:
    static void Describe(TypeBuilder<GrabbableOrangeBox>& type);

    int orangeNeededPerBox = 5;
    ReactionList<> onCollectedAllOranges;
    float delayInvoke = 1;  ///< Scaled seconds, as are the delays below.
    ReactionList<> onCarried;
    float onCarriedDelayInvoke = 0;
    ReactionList<> onDropped;
    float onDroppedDelayInvoke = 0;
    ReactionList<> onThrown;
    float onThrownDelayInvoke = 0;
    Ref<SceneObject> collectingEffect;  ///< Templates, drawn from the pool.
    Vec3 collectingEffectOffset;
    Ref<SceneObject> fullEffect;
    Vec3 fullEffectOffset;
    Ref<SceneObject> fullIndicator;
    Ref<SceneObject> boxEmpty;
    Ref<SceneObject> boxFull;
    bool isCollecting = true;  ///< Whether it takes oranges at all.
    int collectedOrangeCount = 0;
    bool isFull = false;  ///< For good: a full box is never emptied.

    void Collect();
    bool IsFull() const { return isFull; }

    void BeingCarried() override;
    void BeingDropped() override;
    void BeingThrown() override;
    virtual Ref<SceneObject> ShowFulledEffect();
    virtual Ref<SceneObject> ShowCollectingEffect();

    void OnCollectedAllOranges() { onCollectedAllOranges(); }
    void OnCarried() { onCarried(); }
    void OnDropped() { onDropped(); }
    void OnThrown() { onThrown(); }

private:
    void Notify(const ReactionList<>& list, float delay, void (GrabbableOrangeBox::*invoker)());
    Ref<SceneObject> SpawnEffect(const Ref<SceneObject>& effect, Vec3 offset);
};

/// Counts the filled boxes, as the scene's reactions tell it, and calls for its event once all are full.
class OrangeBoxManager : public Component {
public:
    static void Describe(TypeBuilder<OrangeBoxManager>& type);

    int totalOrangeBoxCount = 0;
    ReactionList<> onFilledAllBoxes;
    float delayInvoke = 1;  ///< Scaled seconds.

    int filledBoxCount() const { return filledBoxCount_; }
    void SetFilledBoxCount(int count);
    void AddFilledBox() { SetFilledBoxCount(filledBoxCount_ + 1); }

    void InvokeEvent() { onFilledAllBoxes(); }

private:
    int filledBoxCount_ = 0;
};

}  // namespace kova
