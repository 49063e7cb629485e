#include "engine/platform/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <optional>

#include "engine/core/AppState.h"
#include "engine/core/Reflection.h"

namespace kova {

KOVA_ENUM(Key, None, Escape, Return, Space, Left, Right, Up, Down, W, A, S, D, J, K, L, Semicolon, Digit1, Digit2,
          Digit3, Digit4);
KOVA_ENUM(PadControl, Stick, Action, Gadget1, Gadget2, Gadget3);

namespace {

using KeySet = std::bitset<32>;

/// Far above the ids of real fingers.
constexpr int kFirstKeyFingerId = 1000;
constexpr float kKeyTilt = 0.4f;
/// How long a key that goes down while its button is hidden waits for the button: at sixty frames a second, a little
/// longer than the pause view takes to close and give the pad back. A player who taps a key as the view goes means it
/// for the game.
constexpr int kFramesAKeyWaits = 24;

struct FingerChange {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};

struct KeyChange {
    Key key;
    bool isDown;
};

/// The finger that keys put on one control of the pad.
struct KeyThumb {
    std::optional<Vec2> centre;  ///< Only while the control is on offer.
    float reach = 0;
    Vec2 landing;
    bool isDown = false;
    bool wasKeyHeld = false;
    int framesKeyWaits = 0;  ///< Left of the wait of a key that went down while the control was not on offer.
};

struct InputState {
    std::vector<FingerChange> fingerChanges;
    std::deque<KeyChange> keyChanges;
    std::vector<Touch> touches;
    KeySet held;
    KeySet changed;
    Vec3 tilt{0, 0, -1};
    std::array<KeyThumb, 5> thumbs;
    float pendingNotches = 0;
    float notches = 0;
    Vec2 wheelPosition;
};

AppState<InputState> state;

bool IsEitherHeld(Key one, Key other) { return Input::IsHeld(one) || Input::IsHeld(other); }

Vec2 StickOfKeys() {
    const Vec2 stick(IsEitherHeld(Key::D, Key::Right) - IsEitherHeld(Key::A, Key::Left),
                     IsEitherHeld(Key::W, Key::Up) - IsEitherHeld(Key::S, Key::Down));
    return Normalized(stick);
}

/// The keys that stand in for the pad's buttons; the stick's are above.
constexpr std::pair<Key, PadControl> kButtonKeys[] = {{Key::Space, PadControl::Action},
                                                      {Key::J, PadControl::Action},
                                                      {Key::K, PadControl::Gadget1},
                                                      {Key::L, PadControl::Gadget2},
                                                      {Key::Semicolon, PadControl::Gadget3}};

bool IsHeldByKeys(PadControl control) {
    if (control == PadControl::Stick) return StickOfKeys() != Vec2(0);
    return std::ranges::any_of(
        kButtonKeys, [&](const auto& entry) { return entry.second == control && Input::IsHeld(entry.first); });
}

/// A key changes at most once a frame, so that the quickest press is still seen.
void ApplyKeyChanges() {
    state->changed.reset();
    for (auto& queue = state->keyChanges; !queue.empty(); queue.pop_front()) {
        const size_t key = size_t(queue.front().key);
        if (state->held[key] == queue.front().isDown) continue;
        if (state->changed[key]) return;
        state->held.flip(key);
        state->changed.set(key);
    }
}

void MoveKeyThumb(PadControl control) {
    KeyThumb& thumb = state->thumbs[size_t(control)];
    const int fingerId = kFirstKeyFingerId + int(control);
    const bool isKeyHeld = IsHeldByKeys(control);
    if (isKeyHeld && !thumb.wasKeyHeld && !thumb.centre && control != PadControl::Stick)
        thumb.framesKeyWaits = kFramesAKeyWaits;
    thumb.wasKeyHeld = isKeyHeld;

    // A press that waited is a tap when the key is already up: down now and up the next frame.
    const bool isPressWaiting = thumb.framesKeyWaits > 0 && !thumb.isDown;
    thumb.framesKeyWaits = std::max(0, thumb.framesKeyWaits - 1);
    const bool wantsDown = thumb.centre && (isKeyHeld || isPressWaiting);
    if (wantsDown) thumb.framesKeyWaits = 0;
    if (wantsDown && !thumb.isDown) {
        thumb.landing = *thumb.centre;
        Input::PressFinger(fingerId, thumb.landing);
    } else if (wantsDown) {
        Input::MoveFinger(fingerId, thumb.landing + StickOfKeys() * thumb.reach);
    } else if (thumb.isDown) {
        Input::LiftFinger(fingerId);
    }
    thumb.isDown = wantsDown;
    thumb.centre.reset();
}

/// False when the change has to wait, because it would hide this frame's beginning or end of the touch.
bool TryApply(const FingerChange& change) {
    const auto touch = std::ranges::find(state->touches, change.fingerId, &Touch::fingerId);
    if (touch == state->touches.end()) {
        // The stick answers only the first finger, and its keys must work while those of the buttons are held.
        const bool goesFirst = change.fingerId == kFirstKeyFingerId + int(PadControl::Stick);
        if (change.phase == TouchPhase::Began)
            state->touches.insert(goesFirst ? state->touches.begin() : touch,
                                  {change.fingerId, change.phase, change.position});
        return true;
    }
    if (touch->phase == TouchPhase::Began || !touch->isDown()) return false;

    if (change.phase == TouchPhase::Ended || change.phase == TouchPhase::Canceled) {
        touch->phase = change.phase;
    } else if (change.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        touch->deltaPosition += change.position - touch->position;
        touch->position = change.position;
    }
    return true;
}

void ApplyFingerChanges() {
    std::erase_if(state->touches, [](const Touch& touch) { return !touch.isDown(); });
    for (Touch& touch : state->touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
    if (state->fingerChanges.empty()) return;

    std::vector<FingerChange> waiting;
    for (const FingerChange& change : state->fingerChanges) {
        const bool isBehindAnother = std::ranges::count(waiting, change.fingerId, &FingerChange::fingerId) > 0;
        if (isBehindAnother || !TryApply(change)) waiting.push_back(change);
    }
    state->fingerChanges = std::move(waiting);
}

}  // namespace

std::span<const Touch> Input::touches() { return state->touches; }

bool Input::IsHeld(Key key) { return state->held[size_t(key)]; }

bool Input::WentDown(Key key) { return state->changed[size_t(key)] && IsHeld(key); }

bool Input::WentUp(Key key) { return state->changed[size_t(key)] && !IsHeld(key); }

Vec3 Input::tilt() { return state->tilt + Vec3(StickOfKeys() * kKeyTilt, 0); }

void Input::OfferPadControl(PadControl control, Vec2 centre, float reach) {
    KeyThumb& thumb = state->thumbs[size_t(control)];
    thumb.centre = centre;
    thumb.reach = control == PadControl::Stick ? reach : 0;
}

void Input::PressFinger(int fingerId, Vec2 position) {
    state->fingerChanges.push_back({fingerId, TouchPhase::Began, position});
}

void Input::MoveFinger(int fingerId, Vec2 position) {
    state->fingerChanges.push_back({fingerId, TouchPhase::Moved, position});
}

void Input::LiftFinger(int fingerId) { state->fingerChanges.push_back({fingerId, TouchPhase::Ended}); }

void Input::PressKey(Key key) {
    if (key != Key::None) state->keyChanges.push_back({key, true});
}

void Input::ReleaseKey(Key key) { state->keyChanges.push_back({key, false}); }

void Input::SetTilt(Vec3 tilt) { state->tilt = tilt; }

float Input::wheelNotches() { return state->notches; }

Vec2 Input::wheelPosition() { return state->wheelPosition; }

void Input::TurnWheel(Vec2 position, float notches) {
    state->pendingNotches += notches;
    state->wheelPosition = position;
}

void Input::ClaimKey(Key key) {
    for (const auto& [each, control] : kButtonKeys) {
        if (each == key) state->thumbs[size_t(control)].framesKeyWaits = 0;
    }
}

void Input::CancelAll() {
    state->fingerChanges.clear();
    state->keyChanges.clear();
    state->pendingNotches = 0;
    for (KeyThumb& thumb : state->thumbs) thumb.framesKeyWaits = 0;
    for (const Touch& touch : state->touches) state->fingerChanges.push_back({touch.fingerId, TouchPhase::Canceled});
    for (size_t key = 0; key < state->held.size(); ++key) {
        if (state->held[key]) ReleaseKey(Key(key));
    }
}

void Input::BeginFrame() {
    state->notches = std::exchange(state->pendingNotches, 0.f);
    ApplyKeyChanges();
    for (size_t control = 0; control < state->thumbs.size(); ++control) MoveKeyThumb(PadControl(control));
    ApplyFingerChanges();
}

}  // namespace kova
