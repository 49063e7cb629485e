#pragma once

#include "driver/Driver.h"
#include "game/entities/Entity.h"

namespace kova::drive {

constexpr float kCellSize = 2;  ///< Of a level's plan, whose columns run along +X and whose rows along -Z.

/// Plays a level with two thumbs on the on-screen pad.
class Pilot {
public:
    explicit Pilot(Driver& driver) : driver_(driver) {}

    /// Holds the stick there until told otherwise; zero lets go. False while there is no stick to hold.
    bool PushStick(Vec2 axis);
    /// `button` is 1 for the action, 2 to 4 for the gadgets. False while it cannot be touched.
    bool Press(int button);
    void Release(int button);

    /// These tap through whatever interrupts them, and end early when the level is won.
    void WalkTo(const std::function<std::optional<Vec3>()>& destination);
    void RunThrough(Vec3 point);                    ///< In a straight line, so over gaps too. It leaves the stick held.
    void Advance(const std::vector<Vec3>& points);  ///< Round obstacles, beating any enemy that comes close.
    void Fight(float range, const std::function<bool(const Entity&)>& isTarget);
    /// Stands at a point and keeps striking, until `isDone`. Whenever `threat` gives a place close by, it steps away
    /// from there first, and comes back once it is gone.
    void Hold(Vec3 point, const std::function<std::optional<Vec3>()>& threat, const std::function<bool()>& isDone,
              std::string_view what);
    /// Takes a breather on whichever of `spots` lies farthest from `foe`, crossing over to another once the foe comes
    /// nearer to it than that one, stepping out of every warning on the floor and striking whatever comes within reach,
    /// until `isDone`.
    void Rest(const std::function<std::vector<Vec3>()>& spots, const std::function<std::optional<Vec3>()>& foe,
              const std::function<bool()>& isDone, std::string_view what);
    /// Fights for that long at most, and then lets go: for a foe to be struck between its attacks.
    void FightFor(float seconds, float range, const std::function<bool(const Entity&)>& isTarget);
    /// Fights like `Fight`, but first steps out of every warning on the floor: the circles named "Telegraph" and the
    /// lanes named "TelegraphLane", as a player reads them.
    /// With `isDone`, it goes on past the last enemy, keeping clear of warnings, until that holds.
    /// With `waitsForOpenings`, it strikes only a foe that stands solid: while one shimmers, every blow would pass
    /// through it, so the hero keeps a step out of its reach and waits for it to show an opening.
    void Duel(float range, const std::function<bool(const Entity&)>& isTarget, const std::function<bool()>& isDone = {},
              std::string_view what = "the last enemy to fall", bool waitsForOpenings = false);

    /// Reads a foe's openings as a player does: while it shimmers the hero keeps a step out of its reach, and at the
    /// first frame that its marker named `marker` shows, `reaction` seconds later, the hero turns to it and strikes
    /// once, as soon as his weapon has it in its sight. Fails on the first such strike that has not landed by the time
    /// the marker goes out again; done once `count` have landed, or the level is won. An opening that begins while the
    /// hero is farther off than `reach`, hurt or held still, or while the story has the controls, is let go by; so is
    /// one with the foe out of the weapon's sight when the hero would strike. With a `standOff`, the hero waits about
    /// that far from the foe's middle, as a wary player does, and `reach` is a unit beyond it.
    void StrikeOpenings(float range, float reach, int count, float reaction, const std::string& marker,
                        std::optional<float> standOff = {});

    /// Works a mounted gun that the hero mans: turns it with the stick until the nearest enemy in view, led by how
    /// fast it moves, sits under the crosshair in the middle of the screen, and fires. Until `isDone`, or without it
    /// until no enemy within range is left.
    void Gun(float range, const std::function<bool()>& isDone, std::string_view what);

    /// Tilts the phone: x to the right, y away from the player; zero holds it level.
    void Tilt(Vec2 axis);
    /// Flies a diver in free fall by tilting the phone, over whatever `target` gives as it falls, until `isDone`.
    /// Without a target it holds the phone level and waits.
    void Dive(const std::function<std::optional<Vec3>()>& target, const std::function<bool()>& isDone,
              std::string_view what);

    /// Taps through films, dialogs and tutorials until the player has the controls again.
    void Skip();

    /// Stands the hero still at `from`, facing `to`, and runs straight at it as a player would, letting go once there;
    /// with `dashAt`, it holds the first gadget's button from that point on. True when the hero ends up standing at
    /// the height of `to`; one that falls is waited for until it is back.
    bool Leap(Vec3 from, Vec3 to, std::optional<Vec3> dashAt = {});

private:
    /// In a fight the action button is pressed a few times a second, and let go half-way to the next press. The fight's
    /// first press comes as soon as a foe is in reach, and the rest follow it in seconds of play, so that how a fight
    /// goes does not hang on the frame that it happens to begin on.
    void StartBlows();
    bool IsBlowDue();
    bool IsBlowOver() const;
    bool DismissInterruption();
    /// Opens the bag and takes a health pack once the hero is down to `Driver::packsAt`, as a player does in a fight
    /// far from any heal pad. True when it did; a bag that has none left ends the packs for the rest of the script.
    bool TakePack();
    bool IsLevelWon();
    void HeadFor(Vec3 destination);
    void SteerTowards(Vec3 point);
    /// Where to step to leave the warnings that the hero stands in, if any.
    std::optional<Vec3> EscapeFromWarnings();

    Driver& driver_;
    std::deque<Vec3> route_;
    std::int64_t routeExpiry_ = 0;
    std::optional<std::int64_t> firstBlow_;  ///< The frame of this fight's first press.
};

}  // namespace kova::drive
