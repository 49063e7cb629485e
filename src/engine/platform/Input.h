#pragma once

#include <span>

#include "engine/core/Math.h"

namespace kova {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. A touch is `Began` for exactly one frame and `Ended` or `Canceled` for exactly one more,
/// however quick it was.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Pixels from the bottom-left corner.
    Vec2 deltaPosition;

    bool isDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// `Escape` is also a phone's back button.
enum class Key {
    None,
    Escape,
    Return,
    Space,
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    J,
    K,
    L,
    Semicolon,
    Digit1,
    Digit2,
    Digit3,
    Digit4
};

/// The controls of the on-screen pad that a key can hold in place of a thumb.
enum class PadControl { Stick, Action, Gadget1, Gadget2, Gadget3 };

/// Fingers, keys and tilt as they were at the start of this frame.
class Input {
public:
#ifdef __ANDROID__
    static constexpr bool kHasKeyboard = false;
#else
    static constexpr bool kHasKeyboard = true;
#endif

    /// In the order the fingers came down.
    static std::span<const Touch> touches();

    static bool IsHeld(Key key);
    static bool WentDown(Key key);
    static bool WentUp(Key key);

    /// The notches that a mouse wheel turned during the last frame, away from the player being positive, and where
    /// the pointer was. A wheel scrolls what lies under the pointer.
    static float wheelNotches();
    static Vec2 wheelPosition();

    /// Gravity in the screen's axes, in g: x grows as the right edge dips, y as the top edge does. On a desktop the
    /// stick's keys tilt.
    static Vec3 tilt();

    /// Says where a control of the pad is, in pixels; call it every frame while the control can be touched. Its key
    /// then puts an ordinary finger there. For the stick that finger lands on `centre` and pulls `reach` pixels away.
    static void OfferPadControl(PadControl control, Vec2 centre, float reach = 0);

    /// What the window, the tests and the driver feed in. It all shows from the next frame on.
    static void PressFinger(int fingerId, Vec2 position);
    static void MoveFinger(int fingerId, Vec2 position);
    static void LiftFinger(int fingerId);
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void SetTilt(Vec3 tilt);
    static void TurnWheel(Vec2 position, float notches);
    /// Cancels every touch and releases every key, as when the app loses the focus.
    static void CancelAll();
    /// Says that something on the screen has answered the key's press, so that the pad button that the key stands in
    /// for does not take it as well once it shows again.
    static void ClaimKey(Key key);

    static void BeginFrame();
};

}  // namespace kova
