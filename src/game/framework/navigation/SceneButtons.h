#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Makes the button on its object lead to a scene.
class GoToSceneOnClick : public Component {
public:
    static void Describe(TypeBuilder<GoToSceneOnClick>& type);

    std::string sceneName;

    void OnButtonClick();

private:
    void OnCreate() override;
};

/// Makes the button on its object lead back.
class GoToPreviousSceneOnClick : public Component {
public:
    void OnButtonClick();

private:
    void OnCreate() override;
};

/// Lets content load a scene at once, with no transition and behind the history's back.
class LoadLevelOnClick : public Component {
public:
    static void Describe(TypeBuilder<LoadLevelOnClick>& type);

    void LoadLevel(int level);  ///< By its place among the scenes inside the app.
};

}  // namespace kova
