#pragma once

#include "game/level/movers/ObjectCarrier.h"

namespace kova {

/// A tower crane's jib: it swings the load hanging from it between two headings on a cycle, resting at each end,
/// and hoists the load as it swings out. The load is a platform: whoever stands on it rides round the mast.
class CraneJib : public ObjectCarrier {
public:
    static void Describe(TypeBuilder<CraneJib>& type);

    Ref<SceneObject> load;      ///< A child of the jib, whose triggers are the carrier's.
    Ref<SceneObject> cable;     ///< A child of the jib, one unit long downwards at scale 1; stretched to the hook.
    float hookHeight = 0;       ///< Units above the load's deck where its slings meet the cable.
    float swingAngle = 90;      ///< Degrees, clockwise seen from above.
    float swingDuration = 3;    ///< Scaled seconds, one way.
    float waitDuration = 2.5f;  ///< Scaled seconds, at each end.
    float rise = 0;             ///< Units the load stands higher at the far end than at home.
    float ahead = 0;            ///< Seconds into its cycle that it starts, to stagger several cranes.
    ReactionList<> onStopped;   ///< Also at its first frame, when it starts at rest.
    ReactionList<> onSwinging;  ///< Also at its first frame, when it starts under way.

    bool isSwinging() const { return isSwinging_; }
    float shareOut() const { return shareOut_; }  ///< 0 at home, 1 at the far end.

protected:
    void OnFirstFrame() override;
    void Tick() override;

private:
    struct Moment {
        float shareOut = 0;
        bool isSwinging = false;
    };

    Moment MomentAt(float time) const;
    void Pose(float share);
    void Announce();

    Quat homeRotation_;
    float loadHomeHeight_ = 0;
    float elapsed_ = 0;
    float shareOut_ = 0;
    bool isSwinging_ = false;
};

}  // namespace kova
