#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Label;
class Slider;
class TextureImage;
class VideoPlayer;

/// What a stand-in lays over the game, as a platform would. It outlasts scenes, and goes with its one answer.
class StandInSheet : public Component {
public:
    static void Describe(TypeBuilder<StandInSheet>& type);

    /// Shows the template "StandIns/<name>" with `texts` in its labels.
    static Ref<StandInSheet> Show(std::string_view name, const std::vector<std::string>& texts);

    std::vector<Ref<Label>> labels;
    float lifetime = 0;  ///< Real seconds after which it declines by itself; 0 waits for the player.

    Event<bool> AnsweredEvent;

    void Accept() { Finish(true); }
    void Decline() { Finish(false); }

    void OnFirstFrame() override;

private:
    Routine Expire();
    void Finish(bool isAccepted);
};

/// Plays one of our own films in place of an advertisement. Watching it to the end accepts the sheet.
class HouseAdSheet : public StandInSheet {
public:
    static void Describe(TypeBuilder<HouseAdSheet>& type);

    Ref<VideoPlayer> player;
    Ref<TextureImage> screen;
    Ref<Slider> progress;

    void OnFirstFrame() override;

private:
    void Tick() override;
};

}  // namespace kova
