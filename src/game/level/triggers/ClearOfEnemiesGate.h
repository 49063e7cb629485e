#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Entity;

/// Passes its reactions on only while no enemy can get at the selected hero: for a camera pan or a talk that takes the
/// controls away, which would otherwise hand him to an enemy already on his heels. Refused, they are dropped, not
/// held back for later, and `onRefused` runs instead: the quiet form of what the pan would have shown.
class ClearOfEnemiesGate : public Component {
public:
    static void Describe(TypeBuilder<ClearOfEnemiesGate>& type);

    float reach = 7;        ///< Units. No enemy this near him, whatever it is doing.
    float chaseReach = 14;  ///< Units. Nor one this near that has him as its target.
    ReactionList<> onClear;
    ReactionList<> onRefused;

    void Pass();
    bool IsClearAround(const Entity& hero) const;
};

}  // namespace kova
