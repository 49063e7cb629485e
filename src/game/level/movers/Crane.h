#pragma once

#include "game/level/movers/ObjectCarrier.h"

namespace kova {

/// A tower crane's jib: it swings the load hanging from it between two headings on a cycle, resting at each end,
/// and hoists the load as it swings out. The load is a platform: whoever stands on it rides round the mast.
/// A crane that sets its load down (`drop` above zero) spends each rest hanging it still for `dropWarning`, letting it
/// fall onto whatever lies `drop` units below, leaving it there, and hoisting it back before it swings on.
/// It stands still while the story holds the squad's controls.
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
    float drop = 0;             ///< Units it lowers the load at each end; none at 0.
    float dropWarning = 1.5f;   ///< Scaled seconds that the load hangs still at each end before it falls.
    float fallDuration = 0.35f;
    float hoistDuration = 1.2f;
    ReactionList<> onStopped;   ///< Also at its first frame, when it starts at rest.
    ReactionList<> onSwinging;  ///< Also at its first frame, when it starts under way.
    ReactionList<> onWarning;   ///< The load hangs over the place it will fall on.
    ReactionList<> onFalling;
    ReactionList<> onLanded;
    ReactionList<> onHoisting;

    bool isSwinging() const { return isSwinging_; }
    float shareOut() const { return shareOut_; }  ///< 0 at home, 1 at the far end.
    float lowered() const { return lowered_; }    ///< 0 hanging, 1 set down.

protected:
    void OnFirstFrame() override;
    void Tick() override;

private:
    /// Where a load that is set down stands in its rest; a load that never is stays `Resting`.
    enum class DropStage { Resting, Warning, Falling, Landed, Hoisting };

    struct Moment {
        float shareOut = 0;
        bool isSwinging = false;
        float lowered = 0;
        DropStage stage = DropStage::Resting;
    };

    Moment MomentAt(float time) const;
    Moment RestingAt(float share, float intoRest, float rest) const;
    void Pose(float share, float lowered);
    void Announce();
    void AnnounceDrop();

    Quat homeRotation_;
    float loadHomeHeight_ = 0;
    float elapsed_ = 0;
    float shareOut_ = 0;
    float lowered_ = 0;
    bool isSwinging_ = false;
    DropStage dropStage_ = DropStage::Resting;
};

}  // namespace kova
