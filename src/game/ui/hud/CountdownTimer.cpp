/*
 * Runs a clock down to zero and draws it. Each tick takes the time passed, times the speed, off
 * the value and sends the result through SetCountdown, which also rewrites the text and picks the
 * background. Time passes only while the timer is started, its view is ready and the game is not
 * paused.
 */
#include "game/ui/hud/CountdownTimer.h"

#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/run/GameManager.h"
#include "game/framework/time/GameTime.h"

namespace kova {

KOVA_TYPE(CountdownTimer, ViewController) {
    KOVA_FIELDS(background, textTimer, timeFormat, started, urgentTime, speed, unscaledTimeUpdate,
                backgroundSpriteNormal, backgroundSpriteUrgent);
    KOVA_METHODS(StartCountdown, PauseCountdown);
}

void CountdownTimer::SetCountdown(float seconds) {
    countdown_ = seconds;

    const TimeSpan left = TimeSpan::FromSeconds(seconds);
    // Hundredths within the current second: 65.25 s makes 6525 in all, and the remainder by 100
    // leaves 25.
    const auto hundredths = left.ticks * 100 / TimeSpan::kTicksPerSecond % 100;
    textTimer->SetText(Format(timeFormat, left.minutes(), left.seconds(), hundredths));
    if (background) background->SetSprite(seconds <= urgentTime ? backgroundSpriteUrgent : backgroundSpriteNormal);
}

void CountdownTimer::Show(float duration) {
    SetCountdown(duration);
    started = true;
    Show();
}

void CountdownTimer::DeactivateView() {
    ViewController::DeactivateView();
    started = false;
}

void CountdownTimer::Tick() {
    if (!started || viewState() != ViewState::Ready || GameManager::instance()->isPaused()) return;

    const float passed = unscaledTimeUpdate ? GameTime::unscaledDeltaTime() : GameTime::deltaTime();
    // Stops at exactly 0, so an owner never reads a negative time.
    SetCountdown(std::max(countdown_ - speed * passed, 0.f));
}

}  // namespace kova
