#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Entity;
class SpriteRenderer;

/// Points from an entity's feet at whatever hurt it, and fades out: a shot fired from point-blank or from off screen
/// still shows where it came from.
class HurtDirectionMarker : public Component {
public:
    static void Describe(TypeBuilder<HurtDirectionMarker>& type);

    Ref<Entity> entity;
    Ref<SpriteRenderer> arrow;  ///< Lies flat, and points along this object's forward.
    float showDuration = 0.8f;  ///< Real seconds.

    bool isShowing() const;
    Vec3 direction() const { return direction_; }  ///< Flat and of unit length while it shows.

protected:
    void OnCreate() override;
    void OnDeactivated() override;
    void LateTick() override;

private:
    void OnHurt(Entity& hurt, Ref<Entity> attacker);
    void Hide();

    Ref<Entity> attacker_;
    Vec3 source_;
    Vec3 direction_;
    double shownAt_ = -1;
    Color color_;
};

}  // namespace kova
