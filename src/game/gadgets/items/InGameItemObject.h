#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// What a consumable does. It sits on the template "Items/Objects/<id>", and is used there, without an instance.
class InGameItemObject : public Component {
public:
    static void Describe(TypeBuilder<InGameItemObject>& type);

    bool shouldCloseItemMenuAfterUsed = false;

    virtual void Use();

protected:
    virtual void UseItem() = 0;
    virtual void OnUsed();
};

}  // namespace kova
