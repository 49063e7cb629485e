#pragma once

#include "engine/scene/Component.h"

namespace kova {

class EntityAnimatorController;

/// Sits on a model, where clips call it by name, and passes their events on to the entity's animator controller.
/// The subclasses' events are listed where they are described.
class PlayerAnimationEventRelay : public Component {
public:
    static void Describe(TypeBuilder<PlayerAnimationEventRelay>& type);

    /// On this object or its parent. None for a model that is only on show, as in the menus.
    Ref<EntityAnimatorController> playerAnimatorController();

    void RaiseThrowOutAnimationEvent();

private:
    Ref<EntityAnimatorController> playerAnimatorController_;
};

class PlayerAnimationEventRelay_Dunmo : public PlayerAnimationEventRelay {
public:
    static void Describe(TypeBuilder<PlayerAnimationEventRelay_Dunmo>& type);
};

class PlayerAnimationEventRelay_Nessa : public PlayerAnimationEventRelay {
public:
    static void Describe(TypeBuilder<PlayerAnimationEventRelay_Nessa>& type);
};

class PlayerAnimationEventRelay_Brom : public PlayerAnimationEventRelay {
public:
    static void Describe(TypeBuilder<PlayerAnimationEventRelay_Brom>& type);
};

class PlayerAnimationEventRelay_Kalder : public PlayerAnimationEventRelay {
public:
    static void Describe(TypeBuilder<PlayerAnimationEventRelay_Kalder>& type);
};

class PlayerAnimationEventRelay_Joren : public PlayerAnimationEventRelay {
public:
    static void Describe(TypeBuilder<PlayerAnimationEventRelay_Joren>& type);
};

}  // namespace kova
