#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Plays the story's opening film, which a touch skips, and goes on to the first level.
class OpeningMovieSceneController : public Component {
public:
    static void Describe(TypeBuilder<OpeningMovieSceneController>& type);

    std::string moviePath = "VOREK TAVRO - DARVELOS.mp4";

    void OnFirstFrame() override { Start(Play()); }

private:
    Routine Play();
};

}  // namespace kova
