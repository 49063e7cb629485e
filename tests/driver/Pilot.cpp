/*
 * Plays the hero by pressing, moving and lifting simulated fingers and by tilting the device, as a
 * script's steps ask. A long step gives the driver a lambda that runs once a frame: it lets a
 * button go when its beat is over, checks for victory, clears dialogs, then picks a goal and
 * steers for it. Movement flows from HeadFor, which plans a route, through SteerTowards, which
 * turns a point into a camera-relative axis, to PushStick. The steps share the stick and button
 * fingers, the beat begun at firstBlow_ and the cached route_ with its expiry. So a step resets
 * the beat before fighting and, RunThrough excepted, ends with its controls let go.
 */
#include "driver/Pilot.h"

#include "driver/Script.h"
#include "driver/Sight.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/video/Cinema.h"
#include "game/data/run/GameManager.h"
#include "game/enemies/walker/EnemyCodeAssaultWalker.h"
#include "game/entities/combat/IllusionaryEntityController.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/framework/views/ViewController.h"
#include "game/gadgets/projectiles/Projectile.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/pad/VirtualButton.h"
#include "game/ui/pad/VirtualJoystick.h"

namespace kova::drive {
namespace {

constexpr int kStickFinger = 10;  ///< The buttons' fingers follow it.
constexpr int kActionButton = 1;

// Measured on the ground plane, as DistanceFromHero ignores height.
constexpr float kArrived = 0.3f;
constexpr float kTouching = 1.8f;  ///< As near as one gets to something solid.
constexpr float kStrikingDistance = 1.3f;
constexpr float kWaitingDistance = 3.5f;  ///< From a shimmering foe: out of its blades' reach, near enough to close in.
constexpr float kWaitingDistanceFromWalker =
    6;  ///< Out of an armoured walker's charge, near enough to strike it when stunned.
// A player's pace is in seconds of play, so that a script plays alike at any frame rate.
constexpr float kSecondsPerRoute = 1.f / 3;
constexpr float kSecondsPerBlow = 1.f / 6;  ///< From one tap of the action button to the next, in a fight.
constexpr float kSecondsUntilStuck = 0.5f;
constexpr float kQuietSeconds = 0.5f;    ///< Without a dialog, before the story is taken to have let go.
constexpr float kSecondsToTurn = 0.25f;  ///< For a hero to turn round to a foe behind him.

// Null stands both for a scene without a stick and for a stick that is not live, so callers need
// only one test.
Ref<VirtualJoystick> LiveStick() {
    const Ref<VirtualJoystick> stick = Scenes::Find<VirtualJoystick>();
    return stick && stick->isLive() ? stick : nullptr;
}

bool IsDown(int finger) {
    return std::ranges::any_of(Input::touches(), [&](const Touch& t) { return t.fingerId == finger && t.isDown(); });
}

// Throws rather than returning a default, so a wait that needs the hero ends at once with a clear
// reason instead of running out its patience.
Vec3 HeroPosition() {
    const Ref<PlayerEntity> hero = PlayerCharactersManager::CurrentPlayer();
    if (!hero) throw StepFailure("There is no hero to play.");
    return hero->position();
}

// Height is left out because a hero's origin lies above its feet: a goal on the floor would
// otherwise stay out of reach.
float DistanceFromHero(Vec3 point) { return Length(Flat(point - HeroPosition())); }

/// Whether the hero can walk from one point to the other about straight: not into a wall, over an edge or round one.
bool IsOpenWay(Vec3 from, Vec3 to) {
    constexpr float kSlack = 0.5f;
    const Ref<Navigation> navigation = Navigation::current();
    // Without a navigation mesh there is nothing to test against, so any way counts as open.
    if (!navigation) return true;
    const NavigationPath path = navigation->FindPath(from, to);
    if (path.hasError()) return false;
    float length = 0;
    for (std::size_t i = 1; i < path.points.size(); ++i) length += Length(Flat(path.points[i] - path.points[i - 1]));
    // The path must end within 0.5 of the goal and be less than 0.5 longer than the straight line.
    // For a goal 3 units off, a path of 3.4 passes, while one of 3.6 leads round something and
    // fails.
    return Length(Flat(path.points.back() - to)) < kSlack && length < Length(Flat(to - from)) + kSlack;
}

/// Where a step of `length` takes the hero away from something at `danger`: straight away where the ground is open,
/// else the nearest turn off that, as a player backed against a rail or a wall steps along it.
Vec3 StepAwayFrom(Vec3 danger, float length) {
    const Vec3 hero = HeroPosition();
    const Vec3 away = Flat(hero - danger);
    // Within 0.1 of the danger there is no usable direction away from it, so the x axis stands in.
    const Vec3 out = LengthSquared(away) > 0.01f ? Normalized(away) : Vec3(1, 0, 0);
    // The order is the preference: straight out, then half turns to either side, then full
    // sideways steps. The first open one wins.
    for (const float degrees : {0.f, 45.f, -45.f, 90.f, -90.f}) {
        const Vec3 step = hero + AngleAxis(degrees, kUp) * out * length;
        if (IsOpenWay(hero, step)) return step;
    }
    // With no open way among the five, the hero still pushes straight out rather than standing in
    // the danger.
    return hero + out * length;
}

// The row is counted towards negative z, hence the sign: a point at x = 2.5 cells and z = -1 cell
// reads "2.5,1.0".
std::string CellOf(Vec3 point) { return fmt::format("{:.1f},{:.1f}", point.x / kCellSize, -point.z / kCellSize); }

// Narrows range to the best distance so far, so a later entity must be at least as near to replace
// it. The distance is in three dimensions here, unlike DistanceFromHero. The predicate is asked
// before the health test and so also sees entities that are dead or not live. Null when nothing
// fits.
Ref<Entity> NearestTarget(float range, const std::function<bool(const Entity&)>& isTarget) {
    Ref<Entity> nearest;
    for (const Ref<Entity>& entity : Scenes::FindAll<Entity>()) {
        const bool canBeBeaten = entity->isLive() && entity->hp() > 0 && entity->destroyable && !entity->infiniteHp;
        const float distance = Distance(entity->position(), HeroPosition());
        if (!isTarget(*entity) || !canBeBeaten || distance > range) continue;
        nearest = entity;
        range = distance;
    }
    return nearest;
}

/// Whether the hero's weapon has that foe in its sight, as its lock-on ring shows.
bool IsInSight(const Entity& foe) {
    const Ref<PlayerEntity> hero = PlayerCharactersManager::CurrentPlayer();
    const Ref<ControllableEntityWeapon> weapon =
        hero && hero->actionController ? hero->actionController->equippedWeapon : nullptr;
    return weapon && weapon->nearestTarget() == foe.object();
}

// The order decides which view is dealt with first when several are up. Any state but Closed
// counts, so a view still opening or closing holds the hero back too.
Ref<ViewController> OpenInterruption() {
    const Ref<GameUIManager> hud = GameUIManager::instance();
    if (!hud) return nullptr;
    for (const Ref<ViewController>& view :
         {hud->tutorialPanelController.As<ViewController>(), hud->gadgetUnlockViewController.As<ViewController>(),
          hud->dialogPanelController.As<ViewController>()}) {
        if (view && view->viewState() != ViewState::Closed) return view;
    }
    return nullptr;
}

// Tells a pause imposed by the game from a mere lack of a stick: once the game has started, the
// stick must be gone and an event must be running. The Ready state is enough by itself, and
// without a game manager nothing is withheld.
bool AreControlsWithheld() {
    const Ref<GameManager> game = GameManager::instance();
    const Ref<GameEventManager> events = GameEventManager::instance();
    if (!game) return false;
    if (game->gameState() == GameState::Ready) return true;
    return game->gameState() == GameState::Started && !LiveStick() && events && events->isProcessingEvent();
}

}  // namespace

// Returns whether the stick now stands as asked. A zero axis lifts the finger and succeeds even
// without a stick; any other axis fails when no stick is live, and the finger is lifted then as
// well.
bool Pilot::PushStick(Vec2 axis) {
    const Ref<VirtualJoystick> stick = LiveStick();
    if (!stick || axis == Vec2()) {
        Input::LiftFinger(kStickFinger);
        return axis == Vec2();
    }

    const Rect area = stick->boundsInViewport;
    // The resting point in pixels: half of the area's width and 0.35 of its height from its
    // minimum. An area from (0, 0) of size (0.4, 0.6) on a 1920 by 1080 screen gives (384, 226.8).
    const Vec2 rest = (area.min() + area.size() * Vec2(0.5f, 0.35f)) * Screen::size();
    // The range is a percentage of the shorter screen side: 10 on a 1920 by 1080 screen makes a
    // full push 108 pixels long.
    const float reach = stick->controlRange / 100 * std::min(Screen::width(), Screen::height());
    // The finger goes down at the resting point before it moves, so the drag has an origin. Later
    // calls find it down and only move it.
    if (!IsDown(kStickFinger)) Input::PressFinger(kStickFinger, rest);
    Input::MoveFinger(kStickFinger, rest + ClampLength(axis, 1) * reach);
    return true;
}

// Finds the button by the start of its name and goes on to the next match if one cannot be tapped.
// False means that no finger was put down. Button 1 gets finger 11 and button 2 finger 12, so a
// button can be held while finger 10 steers.
bool Pilot::Press(int button) {
    for (const Ref<VirtualButton>& candidate : Scenes::FindAll<VirtualButton>()) {
        if (!candidate->buttonName.starts_with(fmt::format("Action{}", button))) continue;
        if (const std::optional<Vec2> point = TappablePoint(candidate->object())) {
            Input::PressFinger(kStickFinger + button, *point);
            return true;
        }
    }
    return false;
}

void Pilot::Release(int button) { Input::LiftFinger(kStickFinger + button); }

// Clears the beat, so the first IsBlowDue after it is true at once and sets the beat's start.
void Pilot::StartBlows() { firstBlow_.reset(); }

// Must be asked on the very frame to catch a blow. If a blow lasts 10 frames, it is due 0, 10, 20
// frames after the start; a caller still walking at frame 10 has its next chance at frame 20.
bool Pilot::IsBlowDue() {
    if (!firstBlow_) firstBlow_ = driver_.frame();
    return (driver_.frame() - *firstBlow_) % driver_.FramesOfPlay(kSecondsPerBlow) == 0;
}

// The button is let go half a beat after it went down, which leaves the game time to see both
// edges: with 10 frames to a blow, at 5, 15 and so on. False until a beat has begun.
bool Pilot::IsBlowOver() const {
    const int framesPerBlow = driver_.FramesOfPlay(kSecondsPerBlow);
    return firstBlow_ && (driver_.frame() - *firstBlow_) % framesPerBlow == framesPerBlow / 2;
}

// Asks for the destination anew each frame, so it can follow something that moves; an empty answer
// ends the walk as a success. Only running out of the driver's patience is a failure.
void Pilot::WalkTo(const std::function<std::optional<Vec3>()>& destination) {
    float nearest = kInfinity;
    int framesWithoutProgress = 0;
    const auto walk = [&] {
        if (IsLevelWon()) return true;
        // Returning here leaves the stuck counter alone, so time spent in a dialog does not count
        // as being stuck.
        if (DismissInterruption() || AreControlsWithheld()) return false;

        const std::optional<Vec3> goal = destination();
        if (!goal) return true;
        const float distance = DistanceFromHero(*goal);
        // Gains under 0.01 are jitter, not progress: after 2.00, a distance of 1.995 still adds to
        // the count, while 1.98 clears it.
        framesWithoutProgress = distance < nearest - 0.01f ? 0 : framesWithoutProgress + 1;
        nearest = std::min(nearest, distance);
        // Two ways to arrive: within 0.3, or within 1.8 once half a second of play has brought him
        // no nearer, as with a goal inside something solid. Stuck farther off, he keeps trying.
        if (distance < kArrived ||
            (distance < kTouching && framesWithoutProgress > driver_.FramesOfPlay(kSecondsUntilStuck)))
            return true;

        HeadFor(*goal);
        return false;
    };

    if (!driver_.WaitFor(walk, driver_.patience)) {
        throw StepFailure(
            fmt::format("The hero got no nearer than {:.1f}, and stands in cell {}.", nearest, CellOf(HeroPosition())));
    }
    PushStick({});
    driver_.Step();
}

// Steers straight at the point without planning a route and returns with the stick still pushed,
// so that several runs can follow one another without a stop. A caller that wants him to stand
// must release the stick.
void Pilot::RunThrough(Vec3 point) {
    const auto run = [&] {
        if (IsLevelWon()) return true;
        if (DismissInterruption() || AreControlsWithheld()) return false;
        SteerTowards(point);
        return DistanceFromHero(point) < kArrived;
    };
    if (driver_.WaitFor(run, driver_.patience)) return;
    throw StepFailure(fmt::format("On the way to {}, the hero is stuck at {}.", CellOf(point), CellOf(HeroPosition())));
}

void Pilot::Advance(const std::vector<Vec3>& points) {
    constexpr float kTooClose = 5;
    const auto isEnemy = [](const Entity& entity) { return entity.entityTag == EntityTag::Enemy; };
    for (const Vec3& point : points) {
        const auto hasArrived = [&] { return IsLevelWon() || DistanceFromHero(point) < kArrived; };
        const auto walk = [&] {
            if (hasArrived()) return true;
            if (DismissInterruption() || AreControlsWithheld()) return false;
            HeadFor(WithY(point, HeroPosition().y));
            // The walk also ends on meeting an enemy, so the loop below has to ask hasArrived to
            // tell the two cases apart.
            return bool(NearestTarget(kTooClose, isEnemy));
        };
        // Walking and fighting alternate until the point is reached. The fight reaches one unit
        // farther than the 5 that start it, so a foe hovering about that edge is finished rather
        // than met again and again.
        for (driver_.Until(walk, CellOf(point)); !hasArrived(); driver_.Until(walk, CellOf(point)))
            Fight(kTooClose + 1, isEnemy);
    }
    PushStick({});
    driver_.Step();
}

void Pilot::Fight(float range, const std::function<bool(const Entity&)>& isTarget) { FightFor(-1, range, isTarget); }

// A negative time means to fight until no target is left in range, bounded by the driver's own
// wait. With a time given, running out of it is a normal end, and so the result of WaitFor is
// dropped.
void Pilot::FightFor(float seconds, float range, const std::function<bool(const Entity&)>& isTarget) {
    StartBlows();
    const auto fight = [&] {
        // Comes before the returns below, so the button is let go on its beat even when this frame
        // goes to a dialog or to the end of the level.
        if (IsBlowOver()) Release(kActionButton);
        if (IsLevelWon()) return true;
        if (DismissInterruption() || TakePack() || AreControlsWithheld()) return false;

        const Ref<Entity> enemy = NearestTarget(range, isTarget);
        if (!enemy) return true;
        // The foe's radius is added because positions are centres: one of radius 0.5 is struck
        // from 1.8 units.
        if (DistanceFromHero(enemy->position()) > enemy->radius + kStrikingDistance) {
            HeadFor(enemy->position());
        } else {
            // Pushing on towards the foe keeps the hero turned to him while he strikes, and a blow
            // is held back when the stick finger is not down.
            SteerTowards(enemy->position());
            if (IsBlowDue() && IsDown(kStickFinger)) Press(kActionButton);
        }
        return false;
    };

    if (seconds < 0)
        driver_.Until(fight, "the last enemy to fall");
    else
        (void)driver_.WaitFor(fight, seconds);
    Release(kActionButton);
    PushStick({});
    driver_.Step();
}

// Steers a manned gun by the target's offset from the crosshair on screen. With isDone given, it
// waits with the stick released while no foe is in view, until isDone holds; without it, the first
// frame with no foe ends the step.
void Pilot::Gun(float range, const std::function<bool()>& isDone, std::string_view what) {
    constexpr float kShotSpeed = 30;  ///< A cannon ball's, near enough for the guns a hero can man.
    constexpr float kDegreesPerScreen = 40;
    constexpr int kFramesPerShot = 6;
    constexpr int kFramesUntilOutOfReach = 30;  ///< Of turning without closing in: the gun is at the end of its swing.
    constexpr int kFramesOutOfReach = 60;

    const Ref<Camera> camera = Camera::main();
    // The middle of its body, where a gunner puts the crosshair.
    const auto aimPoint = [](const Entity& enemy) {
        if (!enemy.mainCollider || !enemy.mainCollider->isLive()) return enemy.position();
        return enemy.mainCollider->bounds().center;
    };
    // From the crosshair, on the camera's axis, which a lens shift takes off the middle of the screen.
    const auto offsetOf = [&](Vec3 point) {
        // A point behind the camera has no meaningful place on screen, so it has no offset.
        const Vec3 seen = camera->WorldToViewport(point);
        const Vec2 crosshair = Vec2(0.5f) + camera->lensShift;
        return seen.z > 0 ? std::optional(Vec2(seen.x, seen.y) - crosshair) : std::nullopt;
    };

    // Maps a foe to the frame until which it is passed over. The pointers serve as keys only and
    // are not followed.
    std::map<const Entity*, std::int64_t> outOfReachUntil;
    // The foe nearest the crosshair that the gun can still swing to, as a gunner picks the next one.
    const auto nextTarget = [&]() -> Ref<Entity> {
        Ref<Entity> nearest;
        float nearestOffset = kInfinity;
        for (const Ref<Entity>& enemy : Scenes::FindAll<Entity>()) {
            const bool canBeBeaten = enemy->isLive() && enemy->hp() > 0 && enemy->destroyable && !enemy->infiniteHp;
            // Projectiles can carry the enemy tag too; without this test the gun would chase shots
            // instead of those who fire them.
            const bool isShot = bool(Ref(enemy).As<Projectile>());
            if (enemy->entityTag != EntityTag::Enemy || isShot || !canBeBeaten ||
                DistanceFromHero(enemy->position()) > range)
                continue;
            if (const auto skip = outOfReachUntil.find(enemy.get());
                skip != outOfReachUntil.end() && skip->second > driver_.frame())
                continue;
            const std::optional<Vec2> offset = offsetOf(aimPoint(*enemy));
            // More than half a screen from the crosshair, on either axis, is taken as out of view.
            if (!offset || std::abs(offset->x) > 0.5f || std::abs(offset->y) > 0.5f) continue;
            if (Length(*offset) < nearestOffset) {
                nearest = enemy;
                nearestOffset = Length(*offset);
            }
        }
        return nearest;
    };

    Ref<Entity> aimedAt;
    Vec3 lastPoint;
    float closest = kInfinity;
    int framesWithoutProgress = 0;
    const auto gun = [&] {
        // Shots follow the driver's frame count, not the beat of blows: pressed at frames 0, 6, 12
        // and let go at 3, 9, 15.
        if (driver_.frame() % kFramesPerShot == kFramesPerShot / 2) Release(kActionButton);
        if (IsLevelWon() || (isDone && isDone())) return true;
        if (DismissInterruption() || AreControlsWithheld()) return false;

        const Ref<Entity> enemy = nextTarget();
        if (!enemy) {
            PushStick({});
            aimedAt = nullptr;
            return !isDone;
        }

        const Vec3 point = aimPoint(*enemy);
        const bool isSame = enemy == aimedAt;
        // A foe only just picked has no earlier point to compare with, so it counts as standing
        // still for one frame; the difference to another foe's place would give a wild lead.
        const Vec3 velocity = isSame ? (point - lastPoint) / std::max(Time::delta(), 0.001f) : Vec3();
        aimedAt = enemy;
        lastPoint = point;

        // Leads the target by the shot's time of flight: at 60 units a shot takes 2 seconds, so a
        // foe moving at 3 units a second is aimed at 6 units ahead.
        const float flight = Distance(point, camera->object().position()) / kShotSpeed;
        const Vec2 offset = offsetOf(point + velocity * flight).value_or(Vec2());
        // The foe's radius as seen on screen, so a distant foe needs a finer aim before the shot
        // below goes off.
        const float size = Length(offsetOf(point + camera->object().right() * enemy->radius).value_or(Vec2()) -
                                  offsetOf(point).value_or(Vec2()));
        // Nearing by more than 0.002 of the screen is progress. Otherwise only frames with the aim
        // off the foe count, and past 30 of them it is set aside for 60 frames; clearing aimedAt
        // makes it a fresh target if it is picked again.
        if (!isSame || Length(offset) < closest - 0.002f) {
            closest = Length(offset);
            framesWithoutProgress = 0;
        } else if (Length(offset) > size && ++framesWithoutProgress > kFramesUntilOutOfReach) {
            outOfReachUntil[enemy.get()] = driver_.frame() + kFramesOutOfReach;
            aimedAt = nullptr;
            closest = kInfinity;
        }

        // PushStick clamps the axis to length 1, so an offset of 0.025 or more is a full push, and
        // 0.01 gives 0.4 for a gentle last correction.
        PushStick(offset * kDegreesPerScreen);
        if (Length(offset) < size && driver_.frame() % kFramesPerShot == 0) Press(kActionButton);
        return false;
    };

    driver_.Until(gun, what);
    Release(kActionButton);
    PushStick({});
    driver_.Step();
}

void Pilot::Tilt(Vec2 axis) { Input::SetTilt(Vec3(ClampLength(axis, 1), -1)); }

void Pilot::Dive(const std::function<std::optional<Vec3>()>& target, const std::function<bool()>& isDone,
                 std::string_view what) {
    constexpr float kTiltPerUnit = 0.3f;  ///< Enough to close a gap of a few units before a ring goes by.
    const auto dive = [&] {
        if (IsLevelWon() || isDone()) return true;
        if (DismissInterruption() || AreControlsWithheld()) {
            // Levels the device during an interruption, so that the last tilt does not carry on
            // through it.
            Tilt({});
            return false;
        }
        const std::optional<Vec3> goal = target();
        // Without a goal the gap is zero and the device is held level. The height of the gap is
        // ignored below; a gap of 2 units gives a tilt of 0.6, and from about 3.3 units it is
        // full.
        const Vec3 gap = goal ? *goal - HeroPosition() : Vec3();
        Tilt(Vec2(gap.x, gap.z) * kTiltPerUnit);
        return false;
    };
    driver_.Until(dive, what);
    Tilt({});
    driver_.Step();
}

// Stays at one spot, in this order: step away from a threat, go back to the spot, strike on the
// beat. He strikes without looking for a foe, and threat is asked anew each frame.
void Pilot::Hold(Vec3 point, const std::function<std::optional<Vec3>()>& threat, const std::function<bool()>& isDone,
                 std::string_view what) {
    constexpr float kStepAside = 3;
    // A hold strikes at whatever comes past its spot, so its beat runs from its own start.
    firstBlow_ = driver_.frame();
    const auto hold = [&] {
        if (IsBlowOver()) Release(kActionButton);
        if (isDone() || IsLevelWon()) return true;
        if (DismissInterruption() || AreControlsWithheld()) return false;

        if (const std::optional<Vec3> danger = threat()) {
            SteerTowards(StepAwayFrom(*danger, kStepAside));
        } else if (DistanceFromHero(point) > kArrived * 2) {
            SteerTowards(WithY(point, HeroPosition().y));
        } else {
            PushStick({});
            if (IsBlowDue()) Press(kActionButton);
        }
        return false;
    };

    driver_.Until(hold, what);
    Release(kActionButton);
    PushStick({});
    driver_.Step();
}

// Keeps the hero at whichever of the spots lies farthest from the foe, moving on when the foe
// crowds it, and strikes only what comes to him. Warnings on the ground come before everything
// else, then getting round the foe, then the walk to the spot.
void Pilot::Rest(const std::function<std::vector<Vec3>()>& spots, const std::function<std::optional<Vec3>()>& foe,
                 const std::function<bool()>& isDone, std::string_view what) {
    constexpr float kCrowding = 8;  // How near the foe may come to the chosen spot before the hero leaves it.
    constexpr float kPassingDistance = 5;
    // On the way to a spot without getting a step nearer for this long, the hero makes for another one instead.
    constexpr float kSecondsToGetThrough = 2;
    constexpr float kStep = 0.5f;
    const auto isEnemy = [](const Entity& entity) { return entity.entityTag == EntityTag::Enemy; };
    std::optional<Vec3> chosen;
    std::optional<Vec3> barred;  // The spot he could not get through to, passed over until he reaches another.
    float nearest = std::numeric_limits<float>::infinity();
    std::int64_t nearestFrame = driver_.frame();
    StartBlows();
    const auto rest = [&] {
        if (IsBlowOver()) Release(kActionButton);
        if (isDone() || IsLevelWon()) return true;
        if (DismissInterruption() || TakePack() || AreControlsWithheld()) return false;

        const std::optional<Vec3> threat = foe();
        // Higher is better in both cases: the distance from the foe, or without a foe the negated
        // distance from the hero, which favours the nearest spot.
        const auto safety = [&](Vec3 spot) { return threat ? Length(Flat(spot - *threat)) : -DistanceFromHero(spot); };
        const auto isBarred = [&](Vec3 spot) { return barred && Length(Flat(spot - *barred)) < kStep; };
        const auto choose = [&] {
            const std::optional<Vec3> before = std::exchange(chosen, std::nullopt);
            for (const Vec3& spot : spots()) {
                if (!isBarred(spot) && (!chosen || safety(spot) > safety(*chosen))) chosen = spot;
            }
            // If all spots are barred or none are given, the earlier choice stays, so he is not
            // left without a goal he already had.
            if (!chosen) chosen = before;
            // The clock for getting through restarts only for a new choice; restarting it for the
            // same spot would keep it from ever running out.
            if (chosen != before) {
                nearest = std::numeric_limits<float>::infinity();
                nearestFrame = driver_.frame();
            }
        };
        // With a foe, the choice stands until he is within 8 units of the spot. Without one,
        // safety is negative or zero and so below that limit, and the nearest spot is chosen
        // afresh each frame.
        if (!chosen || safety(*chosen) < kCrowding) choose();
        if (chosen) {
            const float distance = DistanceFromHero(*chosen);
            // Having arrived somewhere, he may try the barred spot again, and the clock is kept at
            // zero while he rests.
            if (distance <= kArrived * 2) {
                barred.reset();
                nearestFrame = driver_.frame();
            } else if (distance < nearest - kStep) {
                nearest = distance;
                nearestFrame = driver_.frame();
            } else if (driver_.frame() - nearestFrame > driver_.FramesInPlay(kSecondsToGetThrough)) {
                barred = chosen;
                choose();
                // Set here too because choose may settle on the same spot again, which would leave
                // the clock expired and bar it anew on the next frame.
                nearestFrame = driver_.frame();
            }
        }

        const Vec3 away = threat ? Flat(HeroPosition() - *threat) : Vec3();
        // away points from the foe to the hero, so a negative product means the spot lies on the
        // foe's side. It matters only within 5 units of the foe.
        const bool isInTheWay =
            threat && chosen && Length(away) < kPassingDistance && Dot(Flat(*chosen - HeroPosition()), away) < 0;
        if (const std::optional<Vec3> refuge = EscapeFromWarnings()) {
            Release(kActionButton);
            SteerTowards(*refuge);
        } else if (isInTheWay) {
            // Round the foe rather than into him: sideways, on the side that leads on towards the spot.
            const Vec3 out = LengthSquared(away) > 0 ? Normalized(away) : kBack;
            // Square to the line from the foe; the sign is flipped if that side leads away from
            // the spot. Half of the outward direction is added so that he widens the gap as he
            // passes.
            Vec3 side = Cross(kUp, out);
            if (Dot(side, Flat(*chosen - HeroPosition())) < 0) side = -side;
            SteerTowards(HeroPosition() + (side + out * 0.5f) * 3.f);
        } else if (!chosen) {
            PushStick({});
        } else if (DistanceFromHero(*chosen) > kArrived * 2) {
            HeadFor(*chosen);
        } else {
            PushStick({});
            if (NearestTarget(kStrikingDistance * 2, isEnemy) && IsBlowDue()) Press(kActionButton);
        }
        return false;
    };

    driver_.Until(rest, what);
    Release(kActionButton);
    PushStick({});
    driver_.Step();
}

// Fights foes one at a time, as Fight does, but gets out of warnings first and can wait for a foe
// to become open to blows. With isDone given, an empty field is waited out; without it, that ends
// the duel.
void Pilot::Duel(float range, const std::function<bool(const Entity&)>& isTarget, const std::function<bool()>& isDone,
                 std::string_view what, bool waitsForOpenings) {
    StartBlows();
    // A walker's armour turns every blow until something stuns it, so a player waits for that as for a shimmer.
    const auto shimmers = [](const Entity& enemy) {
        if (enemy.Get<EnemyCodeAssaultWalker>()) return !enemy.isImmobilize();
        const Ref<IllusionaryEntityController> illusion = enemy.Get<IllusionaryEntityController>();
        return illusion && illusion->isIllusionary();
    };
    const auto fight = [&] {
        if (IsBlowOver()) Release(kActionButton);
        if (IsLevelWon() || (isDone && isDone())) return true;
        if (DismissInterruption() || TakePack() || AreControlsWithheld()) return false;

        const Ref<Entity> enemy = NearestTarget(range, isTarget);
        if (!enemy && !isDone) return true;
        if (const std::optional<Vec3> refuge = EscapeFromWarnings()) {
            Release(kActionButton);
            SteerTowards(*refuge);
        } else if (!enemy) {
            PushStick({});
        } else if (waitsForOpenings && shimmers(*enemy)) {
            Release(kActionButton);
            const Vec3 away = Flat(HeroPosition() - enemy->position());
            const float waiting = enemy->Get<EnemyCodeAssaultWalker>() ? kWaitingDistanceFromWalker : kWaitingDistance;
            // Backs off inside the waiting distance and stands outside it. A foe of radius 0.5 is
            // kept 4 units off, a walker of that size 6.5.
            if (Length(away) < enemy->radius + waiting) {
                SteerTowards(HeroPosition() + (LengthSquared(away) > 0 ? Normalized(away) : kBack));
            } else {
                PushStick({});
            }
        } else if (DistanceFromHero(enemy->position()) > enemy->radius + kStrikingDistance) {
            HeadFor(enemy->position());
        } else {
            SteerTowards(enemy->position());
            if (IsBlowDue() && IsDown(kStickFinger)) Press(kActionButton);
        }
        return false;
    };

    driver_.Until(fight, what);
    Release(kActionButton);
    PushStick({});
    driver_.Step();
}

// Counts blows that land while the named marker on a foe is active, and fails if one struck in
// time takes off no health. Each opening is recorded as it begins and judged as it closes; between
// openings the hero keeps his distance.
void Pilot::StrikeOpenings(float range, float reach, int count, float reaction, const std::string& marker,
                           std::optional<float> standOff) {
    StartBlows();
    constexpr float kStandOffSlack = 0.5f;
    // A given stand-off replaces the reach passed in, with a unit to spare over the farthest place
    // he would stand.
    if (standOff) reach = *standOff + 1;
    const auto isEnemy = [](const Entity& entity) { return entity.entityTag == EntityTag::Enemy; };
    const std::int64_t reactionFrames = driver_.FramesInPlay(reaction);
    struct Opening {
        std::int64_t start = 0;
        int hpAtStart = 0;
        float distance = 0;
        // Whether this opening may still be struck. It is settled when the opening begins and can
        // only be withdrawn later.
        bool counts = false;
        bool struck = false;
    };
    std::optional<Opening> opening;
    std::int64_t lastHeldFrame = -1;
    int landed = 0;
    // Searches the foe's whole tree, itself included, and does not skip inactive objects: an
    // inactive marker is how a closed opening shows, so it must still be found.
    const auto markerOf = [&](const Entity& enemy) -> Ref<SceneObject> {
        for (std::vector<Ref<SceneObject>> open{enemy.object()}; !open.empty();) {
            const Ref<SceneObject> object = open.back();
            open.pop_back();
            if (object->name() == marker) return object;
            std::ranges::copy(object->children(), std::back_inserter(open));
        }
        return nullptr;
    };
    const auto read = [&] {
        if (IsBlowOver()) Release(kActionButton);
        if (landed >= count || IsLevelWon()) return true;
        const bool isHeld = DismissInterruption() || AreControlsWithheld();
        if (isHeld) {
            // What the hero could not watch is no opening of his: a dialog may have run its frames meanwhile.
            lastHeldFrame = driver_.frame();
            // Clearing both flags keeps the opening on record until it closes, yet lets it neither
            // count nor fail the step.
            if (opening) opening->counts = opening->struck = false;
        }

        // Not the pins he throws, which are enemies too: the foe that wears the marker.
        const Ref<Entity> enemy =
            NearestTarget(range, [&](const Entity& entity) { return isEnemy(entity) && markerOf(entity); });
        const Ref<SceneObject> ring = enemy ? markerOf(*enemy) : nullptr;
        if (!ring) {
            if (!isHeld) PushStick({});
            return false;
        }
        const Ref<PlayerEntity> hero = PlayerCharactersManager::CurrentPlayer();
        const float distance = DistanceFromHero(enemy->position());
        const bool isOpen = ring->isActive();
        if (isOpen && !opening) {
            // Asks for at least one free frame before the opening: held at frame 100, he may not
            // use one first seen at 101, but may use one at 102.
            const bool isFree = driver_.frame() > lastHeldFrame + 1 && hero && !hero->isHurt() && !hero->isImmobilize();
            opening = Opening{driver_.frame(), enemy->hp(), distance, isFree && distance <= reach};
        }
        // Judged on closing, so a blow has the whole opening to land. This stands before the
        // return for held frames, so that an opening that ends during a dialog is cleared as well.
        if (!isOpen && opening) {
            if (opening->struck && enemy->hp() >= opening->hpAtStart) {
                throw StepFailure(fmt::format(
                    "A blow struck {:.2f} s into an opening, from {:.1f} units off, had not landed when it closed "
                    "after {:.2f} s ({} landed before it).",
                    reaction, opening->distance,
                    float(driver_.frame() - opening->start) / float(driver_.framesPerSecond()), landed));
            }
            if (opening->struck) ++landed;
            opening.reset();
        }
        if (isHeld) return false;

        if (const std::optional<Vec3> refuge = EscapeFromWarnings()) {
            Release(kActionButton);
            SteerTowards(*refuge);
        } else if (opening && opening->counts && driver_.frame() >= opening->start + reactionFrames) {
            // A player turns to him and strikes once the weapon has him in its sight; a container dropped between
            // them keeps him out of it, and then the blow is held. A pin that has just stuck the hero holds it too.
            SteerTowards(enemy->position());
            if (!opening->struck && hero && (hero->isHurt() || hero->isImmobilize())) {
                opening->counts = false;
            } else if (!opening->struck && IsInSight(*enemy)) {
                // Starts the beat at this blow, so that IsBlowOver lets the button go half a beat
                // later.
                firstBlow_ = driver_.frame();
                Press(kActionButton);
                opening->struck = true;
            } else if (!opening->struck &&
                       driver_.frame() >= opening->start + reactionFrames + driver_.FramesOfPlay(kSecondsToTurn)) {
                opening->counts = false;
            }
        } else {
            const Vec3 away = Flat(HeroPosition() - enemy->position());
            // Bounds of the band he waits in: a stand-off of 4 keeps him between 3.5 and 4.5
            // units. Without one, it runs from the foe's radius plus 3.5 to one unit inside the
            // reach.
            const float nearest = standOff ? *standOff - kStandOffSlack : enemy->radius + kWaitingDistance;
            const float farthest = standOff ? *standOff + kStandOffSlack : reach - 1;
            if (Length(away) < nearest) {
                SteerTowards(HeroPosition() + (LengthSquared(away) > 0 ? Normalized(away) : kBack));
            } else if (Length(away) > farthest) {
                HeadFor(enemy->position());
            } else {
                PushStick({});
            }
        }
        return false;
    };

    driver_.Until(read, fmt::format("{} openings struck", count));
    Release(kActionButton);
    PushStick({});
    driver_.Step();
}

// Looks through the scene for the warnings that foes lay on the ground and gives a point to steer
// for if the hero stands in one, or nothing. The first found decides, even if he stands in
// several. Heights are flattened, so the point is fit for steering only.
std::optional<Vec3> Pilot::EscapeFromWarnings() {
    constexpr float kMargin = 1.2f;
    constexpr float kLaneHalfWidth = 2.6f;
    constexpr float kLaneLength = 16;
    const Vec3 hero = Flat(HeroPosition());
    for (std::vector<Ref<SceneObject>> open = Scenes::roots(); !open.empty();) {
        const Ref<SceneObject> object = open.back();
        open.pop_back();
        // Skipping an inactive object before its children are added leaves out its whole subtree.
        if (!object->isActive()) continue;
        std::ranges::copy(object->children(), std::back_inserter(open));

        const Vec3 origin = Flat(object->position());
        if (object->name() == "Telegraph") {
            // The mark's world scale along x serves as its radius, with a margin for the hero's
            // own body: at a scale of 3 he leaves from within 4.2 units.
            if (Length(hero - origin) < object->worldScale().x + kMargin) return StepAwayFrom(origin, 3);
        } else if (object->name() == "TelegraphLane") {
            const Vec3 ahead = Normalized(Flat(object->forward()));
            const Vec3 side = Cross(kUp, ahead);
            const float along = Dot(hero - origin, ahead);
            const float across = Dot(hero - origin, side);
            // The lane runs from 2 units behind its origin to 16 ahead, 2.6 to each side. He
            // leaves by the side he is on: from 1 unit off the middle, three more take him to 4,
            // clear of the edge.
            if (along > -2 && along < kLaneLength && std::abs(across) < kLaneHalfWidth)
                return hero + side * (across < 0 ? -3.f : 3.f);
        }
    }
    return std::nullopt;
}

// The quiet must be unbroken: one held frame sets the count back to zero, so a short gap between
// two dialogs does not end the wait.
void Pilot::Skip() {
    int quietFrames = 0;
    driver_.Until(
        [&] {
            quietFrames = DismissInterruption() || AreControlsWithheld() ? 0 : quietFrames + 1;
            return quietFrames > driver_.FramesOfPlay(kQuietSeconds);
        },
        "the story to let go of the controls");
}

// True means that this frame belongs to a film or an open view and the caller should do nothing
// else with it. It acts as well as tests, tapping the film or view on, so it stands first in the
// callers' conditions.
bool Pilot::DismissInterruption() {
    if (Cinema::isPlaying()) {
        driver_.Tap(Screen::size() / 2.f);
        return true;
    }

    const Ref<ViewController> view = OpenInterruption();
    // Lifts the stick's finger also when no view is open but the stick has gone, so that no old
    // push is left when it comes back.
    if (view || !LiveStick()) PushStick({});
    if (!view) return false;

    Release(kActionButton);
    const std::vector<Vec2> points = TappablePointsUnder(view->object());
    // A view may have nothing to tap yet, as while it opens; it still counts as an interruption
    // and is tried again next frame.
    if (!points.empty()) driver_.Tap(points.back());
    return true;
}

// Opens the bag and uses a health pack once the hero's health is at or below packsAt; a value
// under 1 turns this off. It runs waits of its own inside the caller's frame, and returns true
// when it has spent the frame on the bag, with or without a pack.
bool Pilot::TakePack() {
    constexpr float kSecondsForTheBag = 2;
    const Ref<PlayerEntity> hero = PlayerCharactersManager::CurrentPlayer();
    if (driver_.packsAt < 1 || !hero || hero->isDestroyed() || hero->hp() > driver_.packsAt) return false;
    const std::optional<Vec2> bag = FindTappable("OpenItems");
    if (!bag) return false;

    Release(kActionButton);
    PushStick({});
    driver_.Tap(*bag);
    // The game stands still while the bag is open.
    std::optional<Vec2> pack;
    if (driver_.WaitFor([&] { return bool(pack = FindTappable("Health Pack")); }, kSecondsForTheBag)) {
        driver_.Tap(*pack);
    } else {
        // No pack turned up, so further tries are switched off; otherwise a wounded hero would
        // open the bag again on each frame.
        driver_.packsAt = 0;
    }
    std::optional<Vec2> close;
    // The bag is closed even when it held no pack, since the game would otherwise stay halted.
    if (driver_.WaitFor([&] { return bool(close = FindTappable("ItemMenu/Close")); }, kSecondsForTheBag)) {
        driver_.Tap(*close);
    }
    return true;
}

// Defeat is thrown from here, so a loop that asks whether the level is won also stops at once when
// the squad falls.
bool Pilot::IsLevelWon() {
    const Ref<GameManager> game = GameManager::instance();
    if (game && game->gameState() == GameState::GameOver) throw StepFailure("The squad was defeated.");
    return game && game->gameState() == GameState::Completed;
}

// Follows a cached route and plans a new one three times per second of play. While points remain,
// a changed destination takes effect at the next planning; with none left, he steers straight for
// it.
void Pilot::HeadFor(Vec3 destination) {
    if (const Ref<Navigation> navigation = Navigation::current(); navigation && driver_.frame() >= routeExpiry_) {
        const std::vector<Vec3> points = navigation->FindPath(HeroPosition(), destination).points;
        // The first point is where the hero already stands, so it is dropped. An empty path leaves
        // an empty route, which means going straight.
        route_.assign(points.begin() + (points.empty() ? 0 : 1), points.end());
        routeExpiry_ = driver_.frame() + driver_.FramesOfPlay(kSecondsPerRoute);
    }
    while (!route_.empty() && DistanceFromHero(route_.front()) < kArrived) {
        route_.pop_front();
        // Where the mesh ends short, at a ledge or a gap, the hero needs a moment to go straight on and hop.
        if (route_.empty()) routeExpiry_ = driver_.frame() + driver_.FramesInPlay(1);
    }
    SteerTowards(route_.empty() ? destination : route_.front());
}

// Tries one jump from a set pose and returns whether the hero ends up standing at the far side.
// Health and energy are filled first, so that earlier attempts do not affect this one.
bool Pilot::Leap(Vec3 from, Vec3 to, std::optional<Vec3> dashAt) {
    constexpr float kCenterHeight = 0.76f;  // Of a hero's origin over its feet, as it is spawned.
    constexpr float kLeapSeconds = 1.5f;
    constexpr int kDashButton = 2;
    const Ref<PlayerEntity> hero = PlayerCharactersManager::CurrentPlayer();
    if (!hero) throw StepFailure("There is no hero to play.");

    PushStick({});
    hero->SetHp(hero->hpMax);
    hero->SetEnergy(hero->energyMax);
    hero->object().SetPose(from + kUp * kCenterHeight, LookRotation(Flat(to - from)));
    // Drops the speed he had before being moved, which would otherwise carry into the run-up.
    hero->characterController->Stop();
    driver_.WaitInPlay(0.3f);
    bool hasDashed = false;
    for (int frame = 0; frame < driver_.FramesInPlay(kLeapSeconds) && hero->object().isActive(); ++frame) {
        // An interruption spoils the timing, so the leap starts over from its first pose.
        if (DismissInterruption() || AreControlsWithheld()) return Leap(from, to, dashAt);
        if (DistanceFromHero(to) < kArrived) break;
        SteerTowards(to);
        // Dashes once, on crossing the line through dashAt square to the leap: leaping from x = 0
        // to x = 6 with dashAt at x = 2, on the first frame at x = 2 or beyond.
        if (dashAt && !hasDashed && Dot(Flat(HeroPosition() - *dashAt), Flat(to - from)) >= 0) {
            if (!Press(kDashButton)) throw StepFailure("The hero has no gadget button to dash with.");
            hasDashed = true;
        }
        driver_.Step();
    }
    if (hasDashed) Release(kDashButton);
    PushStick({});
    driver_.WaitInPlay(0.4f);

    // Judged by height as well as footing, since he may have landed on something lower: for a goal
    // at height 2 his origin must lie between 2.61 and 2.91. It is read before the wait below,
    // which would hide a fall.
    const bool stands = hero->object().isActive() && hero->characterController->isGrounded() &&
                        std::abs(hero->position().y - kCenterHeight - to.y) < 0.15f;
    driver_.Until([&] { return hero->object().isActive(); }, "the hero back from a fall");
    return stands;
}

// Turns a direction in the world into stick axes by measuring it along the camera's right and its
// forward on the ground. With the camera's right along x, a point straight along z gives (0, 1).
// The direction is normalised, so he goes at full push however near the point is.
void Pilot::SteerTowards(Vec3 point) {
    const Vec3 direction = Normalized(Flat(point - HeroPosition()));
    const Vec3 right = Normalized(Flat(Camera::main()->object().right()));
    PushStick({Dot(direction, right), Dot(direction, Cross(right, kUp))});
}

}  // namespace kova::drive
