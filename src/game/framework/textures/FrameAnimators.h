/*
 * Splits frame animation into a base class that keeps the time and the current index, and two
 * derived classes that hold the pictures and know where to show them. The base asks them for
 * frameCount and calls ShowFrame, and they set the first picture themselves through GoToFrame.
 */
#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Renderer;
class Sprite;
class SpriteRenderer;
class Texture;

/// Flips through pictures in scaled time, skipping some when the game's frames are the longer ones.
class FrameAnimator : public Component {
public:
    static void Describe(TypeBuilder<FrameAnimator>& type);

    // Pictures per second. At 0 or below the animation stands still.
    float frameRate = 30;
    // When false, the animation stops on the last picture.
    bool loop = true;

    virtual void SortFrames() = 0;  ///< By name.

protected:
    void Tick() override;
    // Leaves the timer as it is. The index must lie within the frames.
    void GoToFrame(int index);

private:
    virtual int frameCount() const = 0;
    virtual void ShowFrame(int index) = 0;

    int currentFrameIndex_ = 0;
    // Time not yet used up by a step.
    float timer_ = 0;
};

class SimpleSpriteAnimator : public FrameAnimator {
public:
    static void Describe(TypeBuilder<SimpleSpriteAnimator>& type);

    Ref<SpriteRenderer> spriteRenderer;
    std::vector<Asset<Sprite>> frames;

    void SortFrames() override;

private:
    void OnFirstFrame() override { GoToFrame(0); }
    int frameCount() const override { return int(frames.size()); }
    void ShowFrame(int index) override;
};

class SimpleTextureAnimator : public FrameAnimator {
public:
    static void Describe(TypeBuilder<SimpleTextureAnimator>& type);

    Ref<Renderer> targetRenderer;
    bool randomStartFrame = false;
    // When false, time passes only while the renderer is visible.
    bool updateWhenInvisible = true;
    std::vector<Asset<Texture>> frames;

    void SortFrames() override;

private:
    void OnFirstFrame() override;
    void Tick() override;
    int frameCount() const override { return int(frames.size()); }
    void ShowFrame(int index) override;
};

}  // namespace kova
