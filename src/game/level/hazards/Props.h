#pragma once

#include "game/entities/Entity.h"
#include "game/entities/EntityInterfaces.h"

namespace kova {

class DamageTrigger;

/// A piece of scenery that can be hit. One that was destroyed is whole again when it next appears.
class Props : public Entity, public IHitable {
public:
    static void Describe(TypeBuilder<Props>& type);

    bool shouldResetStatsOnDeactivated = true;  ///< Also mend one that was only damaged.

    bool canHit() const override { return canHit_; }
    void SetCanHit(bool canHit) override { canHit_ = canHit; }

protected:
    void OnDeactivated() override;

private:
    bool canHit_ = true;
};

class Crate : public Props {
public:
    static void Describe(TypeBuilder<Crate>& type);

    ReactionList<> onStart;

protected:
    void OnFirstFrame() override { onStart(); }
};

/// A crate to drop or throw: it breaks on the first thing that it hurts.
class Crate_Damageable : public Crate {
public:
    static void Describe(TypeBuilder<Crate_Damageable>& type);

    Ref<DamageTrigger> damageTrigger;
    bool destroyOnContact = true;

protected:
    void OnFirstFrame() override;

private:
    void OnEntityDamaged();
};

}  // namespace kova
