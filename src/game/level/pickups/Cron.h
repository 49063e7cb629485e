#pragma once

#include "game/entities/Entity.h"

namespace kova {

/// Something that a hero picks up by touching it.
class Collectible : public Entity {
public:
    virtual void Collect();

    void OnZoneEnter(Collider& other) override;
};

/// A piece of currency. One that was dropped shrinks away unless it is collected in time.
class Cron : public Collectible {
public:
    static void Describe(TypeBuilder<Cron>& type);

    int value = 1;
    bool autoDestroy = true;
    float life = 1;
    float shrinkDuration = 0.5f;

    void Collect() override;

    void OnFirstFrame() override;

protected:
    void Tick() override;

private:
    float elapsedTime_ = 0;
    Vec3 originalScale_{1};
};

}  // namespace kova
