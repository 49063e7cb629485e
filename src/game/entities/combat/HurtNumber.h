#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Entity;
class Label;

/// Floats the health that an entity has just lost above it, and fades out: a loss is read where the eyes already are,
/// also the one that a fall costs, which is taken as the hero reappears at the checkpoint.
class HurtNumber : public Component {
public:
    static void Describe(TypeBuilder<HurtNumber>& type);

    Ref<Entity> entity;
    Ref<Label> label;           ///< Under this object, which rises with it.
    float showDuration = 1.2f;  ///< Real seconds. Losses within it add up.
    float rise = 0.6f;          ///< Units it drifts up while it shows.

    bool isShowing() const { return shownAt_ >= 0; }
    int shownLoss() const { return shownLoss_; }

protected:
    void OnCreate() override;
    void OnDeactivated() override;
    void LateTick() override;

private:
    void OnHpUpdated(int hp);
    void Hide();

    int lastHp_ = 0;
    int shownLoss_ = 0;
    double shownAt_ = -1;
    Vec3 restPosition_;
    Color color_;
};

}  // namespace kova
