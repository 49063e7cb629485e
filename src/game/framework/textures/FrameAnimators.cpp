/*
 * Advances an animation by accumulated time and shows each picture through the derived class.
 * FrameAnimator::Tick decides when to step, GoToFrame stores the index, and ShowFrame puts the
 * picture on the sprite renderer or the material.
 */
#include "game/framework/textures/FrameAnimators.h"

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/SpriteRenderer.h"

namespace kova {

KOVA_TYPE(FrameAnimator, Component) {
    KOVA_FIELDS(frameRate, loop);
    KOVA_METHODS(SortFrames);
}

void FrameAnimator::GoToFrame(int index) {
    currentFrameIndex_ = index;
    ShowFrame(index);
}

void FrameAnimator::Tick() {
    const int last = frameCount() - 1;
    // Also guards the arithmetic below against a division by a zero rate and a remainder by zero
    // frames.
    if (frameRate <= 0 || last < 0 || (!loop && currentFrameIndex_ >= last)) return;

    const float secondsPerFrame = 1 / frameRate;
    // The remainder is carried over, which keeps the average rate. At 10 frames per second, a
    // delta of 0.25 makes two steps and leaves 0.05.
    for (timer_ += Time::delta(); timer_ > secondsPerFrame; timer_ -= secondsPerFrame) {
        const int next = currentFrameIndex_ + 1;
        // With four frames, the step after 3 goes to 0 when looping and otherwise stays at 3.
        GoToFrame(loop ? next % frameCount() : std::min(next, last));
    }
}

KOVA_TYPE(SimpleSpriteAnimator, FrameAnimator) { KOVA_FIELDS(spriteRenderer, frames); }

void SimpleSpriteAnimator::SortFrames() { std::ranges::stable_sort(frames, {}, &Resource::name); }
void SimpleSpriteAnimator::ShowFrame(int index) { spriteRenderer->sprite = frames.at(index); }

KOVA_TYPE(SimpleTextureAnimator, FrameAnimator) {
    KOVA_FIELDS(targetRenderer, randomStartFrame, updateWhenInvisible, frames);
}

void SimpleTextureAnimator::SortFrames() { std::ranges::stable_sort(frames, {}, &Resource::name); }
void SimpleTextureAnimator::ShowFrame(int index) { targetRenderer->material()->texture = frames.at(index); }
void SimpleTextureAnimator::OnFirstFrame() { GoToFrame(randomStartFrame ? Random::Range(0, frameCount()) : 0); }

void SimpleTextureAnimator::Tick() {
    // The timer stands still while hidden, so the animation resumes where it stopped.
    if (updateWhenInvisible || targetRenderer->isVisible()) FrameAnimator::Tick();
}

}  // namespace kova
