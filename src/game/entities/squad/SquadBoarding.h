#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ReactionList.h"

namespace kova {

class PlayerEntity;

/// Brings the rest of the squad aboard behind the hero the player leads: each of the others is set down at a start of
/// its own, out of sight, and runs by the points of `way` to its own seat on a deck that carries it off. A departure
/// waits for them, though never longer than `maxWait`.
class SquadBoarding : public Component {
public:
    static void Describe(TypeBuilder<SquadBoarding>& type);

    std::vector<Ref<SceneObject>> starts;  ///< One for each mate, in squad order after the leader.
    std::vector<Ref<SceneObject>> way;     ///< Shared by all of them between their starts and their seats.
    std::vector<Ref<SceneObject>> seats;   ///< As many as the starts, and on the deck, so that they ride with it.
    float arriveDistance = 0.3f;           ///< On the ground plane.
    float pace = 1;                        ///< Of their usual speed, while they run.
    float maxWait = 1.5f;                  ///< Scaled seconds.
    ReactionList<> onDepart;

    void Board();   ///< Once the leader is aboard; the first call counts.
    void Depart();  ///< Runs `onDepart` once everyone who runs is seated, or `maxWait` after the call.
    bool isEveryoneSeated() const;

protected:
    void Tick() override;

private:
    struct Runner {
        Ref<PlayerEntity> mate;
        std::vector<Ref<SceneObject>> way;
        std::size_t next = 0;
    };

    Routine Departing();

    bool hasBoarded_ = false;
    std::vector<Runner> runners_;
};

}  // namespace kova
