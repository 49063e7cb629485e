// Tools for setting up a model that turns from one marking to the next. Each marking has a "rotation" object with a
// `TweenPlayer`, which the tools aim at it. Only those players matter once the game runs.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace kova {

class TweenPlayer;

struct RotationSetting {
    static void Describe(TypeBuilder<RotationSetting>& type);

    float duration = 0;
    float delay = 0;
    std::string id;
    Ease ease = Ease::OutQuad;
    bool origin = false;  ///< A designer's note, like `remove`.
    bool remove = false;
    Ref<TweenPlayer> animator;
    Vec3 targetRotation;
};

struct RotationSettingSingle : RotationSetting {};

/// One turn, and further turns that belong to it.
struct RotationSettingNest {
    static void Describe(TypeBuilder<RotationSettingNest>& type);

    RotationSettingSingle rotationSettingSingle;
    std::vector<RotationSetting> rotationSettingArray;
};

/// What both tools have in common.
class RotationTool : public Component {
public:
    static void Describe(TypeBuilder<RotationTool>& type);

    Ref<SceneObject> markingParent;
    Ref<SceneObject> rotationParent;
    Ref<SceneObject> animationModel;
    Ref<SceneObject> markingTemplate;
    Ref<SceneObject> rotationTemplate;

    static float WrapAngle(float angle);    ///< 270 gives -90.
    static float UnwrapAngle(float angle);  ///< -90 gives 270.

    /// Gives the local angles that it ends up with, without any roll.
    static Vec3 RotateRotationTowardsMarking(SceneObject& rotation, const SceneObject& marking);

protected:
    static void Configure(TweenPlayer& player, const RotationSetting& setting);
};

/// Keeps markings and rotations in step with a list of nested settings.
class RotationAnimationBuilder : public RotationTool {
public:
    static void Describe(TypeBuilder<RotationAnimationBuilder>& type);

    Ref<SceneObject> MarkingNested;  ///< Both hold one parent for each nest.
    Ref<SceneObject> RotationNested;
    Ref<SceneObject> SpawnPoint;
    Ref<SceneObject> markingParentNestTemplate;
    Ref<SceneObject> rotationParentNestTemplate;
    std::vector<RotationSettingNest> rotationSettings;
    int element = 0;  ///< What the designer has selected, with `dElement`.
    int dElement = 0;

    /// Adds the objects that are missing and reads the players' values into the settings. Where there are too many
    /// objects it makes them all anew, and writes the settings into the players instead.
    void Refresh();
    void RenameObjs();

    void AddAnimationComponent();
    void AddNestParent();
    void AddAnimationNestedComponent(const Ref<SceneObject>& markingParentNest,
                                     const Ref<SceneObject>& rotationParentNest);
    static Ref<SceneObject> SpawnComponent(const Ref<SceneObject>& original, const Ref<SceneObject>& parent,
                                           const Ref<SceneObject>& spawnPosition);
    static void DeleteComponents(SceneObject& parent);

    static void FetchAnimatorToArray(RotationSetting& setting, SceneObject& target);
    void FetchAllAnimatorToArray();
    void RefreshAnimationFromArrayData(const RotationSetting& setting) const;
    static void RefreshArrayDataFromAnimation(RotationSetting& setting);
    void RefreshAllAnimationFromArrayData();
    void RefreshAllArrayDataFromAnimation();

private:
    bool MatchSingles();  ///< Both say whether they had to start again.
    bool MatchNests();
    void Bind(RotationSetting& setting, SceneObject& rotation, const SceneObject& marking) const;
    void ForEachSetting(const std::function<void(RotationSetting&)>& visit);
};

/// The flat form, with one entry in each list for every marking.
class TweenedRotationSetter : public RotationTool {
public:
    static void Describe(TypeBuilder<TweenedRotationSetter>& type);

    std::vector<float> durations;
    std::vector<float> delays;
    std::vector<std::string> ids;
    std::vector<Ease> easeType;
    Ref<SceneObject> spawnPoint;

    void BuildRotationMarking();  ///< Adds one pair, if any is missing.
    void SetRotationToMarking();  ///< Works on its children "Markings" and "Rotations".
};

}  // namespace kova
