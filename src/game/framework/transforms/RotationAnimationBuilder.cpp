/*
 * Builds pairs of marking and rotation objects from templates, aims each rotation at its marking
 * and passes the resulting angles to a tween player. Objects and settings are matched purely by
 * sibling index, so the lists of children must stay in the same order as the settings. The builder
 * first matches the number of objects to its nested settings, then binds players and angles, and
 * last copies values in one direction between settings and players. The flat setter does the same
 * from parallel lists, in two separate steps: adding pairs, then aiming and configuring them.
 */
#include "game/framework/transforms/RotationAnimationBuilder.h"

#include "engine/tween/TweenPlayer.h"
#include "game/framework/lifecycle/TemplateSpawners.h"

namespace kova {

namespace {

SceneObject& ChildAt(const Ref<SceneObject>& parent, std::size_t index) { return *parent->children().at(index); }

// Names count from 1, so the first child under "M" becomes "M1".
void NumberChildren(const SceneObject& parent, std::string_view prefix) {
    for (const auto& child : parent.children()) child->SetName(fmt::format("{}{}", prefix, child->siblingIndex() + 1));
}

}  // namespace

KOVA_TYPE(RotationSetting) { KOVA_FIELDS(duration, delay, id, ease, origin, remove, animator, targetRotation); }
KOVA_PLAIN_TYPE(RotationSettingSingle, RotationSetting);
KOVA_TYPE(RotationSettingNest) { KOVA_FIELDS(rotationSettingSingle, rotationSettingArray); }

KOVA_TYPE(RotationTool, Component) {
    KOVA_FIELDS(markingParent, rotationParent, animationModel, markingTemplate, rotationTemplate);
}

// `fmod` keeps the sign, so 540 gives 180 but -270 stays -270. The result lies above -360 and goes
// up to 180.
float RotationTool::WrapAngle(float angle) {
    const float rest = std::fmod(angle, 360.f);
    return rest > 180 ? rest - 360 : rest;
}

// Only negative angles change: -450 gives 270 and -360 gives 360, while 400 stays 400.
float RotationTool::UnwrapAngle(float angle) { return angle >= 0 ? angle : 360 - std::fmod(-angle, 360.f); }

// Leaves the rotation object turned towards the marking, and reads the angles relative to that
// object's parent. Wrapping turns 350 into -10, the short way round from 0.
Vec3 RotationTool::RotateRotationTowardsMarking(SceneObject& rotation, const SceneObject& marking) {
    rotation.LookAt(marking.position());
    const Vec3 angles = rotation.localEulerAngles();
    return {WrapAngle(angles.x), WrapAngle(angles.y), 0};
}

// Doesn't touch the player's `target`, which decides what is turned.
void RotationTool::Configure(TweenPlayer& player, const RotationSetting& setting) {
    player.kind = TweenPlayer::Kind::LocalRotation;
    player.duration = setting.duration;
    player.delay = setting.delay;
    player.id = setting.id;
    player.ease = setting.ease;
    player.endValue = setting.targetRotation;
}

KOVA_TYPE(RotationAnimationBuilder, RotationTool) {
    KOVA_FIELDS(MarkingNested, RotationNested, SpawnPoint, markingParentNestTemplate, rotationParentNestTemplate,
                rotationSettings, element, dElement);
    KOVA_METHODS(Refresh, RefreshAllAnimationFromArrayData, RefreshAllArrayDataFromAnimation);
}

// The order is fixed: binding needs an object for every setting, and the copying needs the players
// that binding finds. After a rebuild the new players hold template values, so the settings must
// be written into them; otherwise the players' values win.
void RotationAnimationBuilder::Refresh() {
    const bool rebuiltSingles = MatchSingles();
    const bool rebuiltNests = MatchNests();
    FetchAllAnimatorToArray();
    if (rebuiltSingles || rebuiltNests) {
        RefreshAllAnimationFromArrayData();
    } else {
        RefreshAllArrayDataFromAnimation();
    }
    RenameObjs();
}

// Five rotations for three settings clear all four parents and add three new sets. Two rotations
// for three settings add just one set, which doesn't count as a rebuild.
bool RotationAnimationBuilder::MatchSingles() {
    const bool hasSurplus = rotationParent->children().size() > rotationSettings.size();
    if (hasSurplus) {
        for (const auto& parent : {markingParent, rotationParent, MarkingNested, RotationNested})
            DeleteComponents(*parent);
    }
    while (rotationParent->children().size() < rotationSettings.size()) AddAnimationComponent();
    return hasSurplus;
}

// Relies on `MatchSingles` having left one nest parent for each setting. Only the markings are
// counted, as markings and rotations are added in pairs.
bool RotationAnimationBuilder::MatchNests() {
    const auto missingIn = [this](std::size_t nest) {
        // Signed sizes let a surplus show as a negative number: one setting for three objects
        // gives -2.
        return std::ssize(rotationSettings[nest].rotationSettingArray) -
               std::ssize(ChildAt(MarkingNested, nest).children());
    };

    bool hasSurplus = false;
    for (std::size_t nest = 0; nest < rotationSettings.size(); ++nest) hasSurplus |= missingIn(nest) < 0;
    if (hasSurplus) {
        DeleteComponents(*MarkingNested);
        DeleteComponents(*RotationNested);
    }

    for (std::size_t nest = 0; nest < rotationSettings.size(); ++nest) {
        // Has to come before `missingIn`, which looks up the parent at this index. As the old
        // parents are gone, the new one lands exactly there.
        if (hasSurplus) AddNestParent();
        while (missingIn(nest) > 0)
            AddAnimationNestedComponent(ChildAt(MarkingNested, nest), ChildAt(RotationNested, nest));
    }
    return hasSurplus;
}

void RotationAnimationBuilder::RenameObjs() {
    NumberChildren(*markingParent, "M");
    NumberChildren(*rotationParent, "R");
    NumberChildren(*MarkingNested, "MarkingNestParent");
    NumberChildren(*RotationNested, "RotationNestParent");
    for (const auto& nest : MarkingNested->children())
        NumberChildren(*nest, fmt::format("MN{}", nest->siblingIndex() + 1));
    for (const auto& nest : RotationNested->children())
        NumberChildren(*nest, fmt::format("RN{}", nest->siblingIndex() + 1));
}

void RotationAnimationBuilder::AddAnimationComponent() {
    AddAnimationNestedComponent(markingParent, rotationParent);
    AddNestParent();
}

void RotationAnimationBuilder::AddNestParent() {
    SpawnComponent(markingParentNestTemplate, MarkingNested, SpawnPoint);
    SpawnComponent(rotationParentNestTemplate, RotationNested, RotationNested);
}

// The marking is placed at `SpawnPoint`, but the rotation at its own parent, the point from which
// it is then aimed.
void RotationAnimationBuilder::AddAnimationNestedComponent(const Ref<SceneObject>& markingParentNest,
                                                           const Ref<SceneObject>& rotationParentNest) {
    SpawnComponent(markingTemplate, markingParentNest, SpawnPoint);
    SpawnComponent(rotationTemplate, rotationParentNest, rotationParentNest);
}

Ref<SceneObject> RotationAnimationBuilder::SpawnComponent(const Ref<SceneObject>& original,
                                                          const Ref<SceneObject>& parent,
                                                          const Ref<SceneObject>& spawnPosition) {
    return TemplateCreationHelper::InstantiateAt(original, parent, spawnPosition->position(), kIdentity);
}

void RotationAnimationBuilder::DeleteComponents(SceneObject& parent) {
    // Destruction waits for the end of the frame, but the children must stop counting now.
    for (const auto& child : std::vector(parent.children())) {
        // Shortens the parent's own list of children, which is why the loop runs over a copy.
        child->SetParent(nullptr);
        child->Destroy();
    }
}

void RotationAnimationBuilder::FetchAnimatorToArray(RotationSetting& setting, SceneObject& target) {
    setting.animator = target.Get<TweenPlayer>();
    // `Refresh` then either copies this name into the setting's id or replaces it with the id from
    // the setting.
    setting.animator->id = target.name();
}

void RotationAnimationBuilder::FetchAllAnimatorToArray() {
    for (std::size_t i = 0; i < rotationSettings.size(); ++i) {
        RotationSettingNest& nest = rotationSettings[i];
        Bind(nest.rotationSettingSingle, ChildAt(rotationParent, i), ChildAt(markingParent, i));
        for (std::size_t j = 0; j < nest.rotationSettingArray.size(); ++j) {
            Bind(nest.rotationSettingArray[j], ChildAt(ChildAt(RotationNested, i), j),
                 ChildAt(ChildAt(MarkingNested, i), j));
        }
    }
}

// Aims one object but turns another: the rotation object supplies the angles, and its player acts
// on `animationModel`. The angles reach the player's `endValue` only through `Configure`.
void RotationAnimationBuilder::Bind(RotationSetting& setting, SceneObject& rotation, const SceneObject& marking) const {
    FetchAnimatorToArray(setting, rotation);
    setting.animator->target = animationModel;
    setting.targetRotation = RotateRotationTowardsMarking(rotation, marking);
}

void RotationAnimationBuilder::RefreshAnimationFromArrayData(const RotationSetting& setting) const {
    setting.animator->target = animationModel;
    Configure(*setting.animator, setting);
}

// Leaves out `targetRotation`, which `Bind` works out from the marking.
void RotationAnimationBuilder::RefreshArrayDataFromAnimation(RotationSetting& setting) {
    setting.duration = setting.animator->duration;
    setting.delay = setting.animator->delay;
    setting.id = setting.animator->id;
    setting.ease = setting.animator->ease;
}

void RotationAnimationBuilder::RefreshAllAnimationFromArrayData() {
    ForEachSetting([this](RotationSetting& setting) { RefreshAnimationFromArrayData(setting); });
}

void RotationAnimationBuilder::RefreshAllArrayDataFromAnimation() { ForEachSetting(RefreshArrayDataFromAnimation); }

void RotationAnimationBuilder::ForEachSetting(const std::function<void(RotationSetting&)>& visit) {
    for (RotationSettingNest& nest : rotationSettings) {
        visit(nest.rotationSettingSingle);
        std::ranges::for_each(nest.rotationSettingArray, visit);
    }
}

KOVA_TYPE(TweenedRotationSetter, RotationTool) {
    KOVA_FIELDS(durations, delays, ids, easeType, spawnPoint);
    KOVA_METHODS(BuildRotationMarking, SetRotationToMarking);
}

// With three durations and one marking, two calls complete the set and a third does nothing.
void TweenedRotationSetter::BuildRotationMarking() {
    if (markingParent->children().size() >= durations.size()) return;

    const auto spawn = [this](const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
        return TemplateCreationHelper::InstantiateAt(original, parent, spawnPoint->position(), original->rotation());
    };
    spawn(markingTemplate, markingParent);
    // The rotation template must carry a `TweenedRotationSetter` of its own, which receives the
    // model here.
    spawn(rotationTemplate, rotationParent)->Get<TweenedRotationSetter>()->animationModel = animationModel;
}

void TweenedRotationSetter::SetRotationToMarking() {
    markingParent = object().FindChild("Markings");
    rotationParent = object().FindChild("Rotations");
    NumberChildren(*markingParent, "marking");

    // Each list needs an entry for every marking. If one is too short, `at` throws, with the
    // earlier rotations already set up.
    for (std::size_t i = 0; i < markingParent->children().size(); ++i) {
        SceneObject& rotation = ChildAt(rotationParent, i);
        rotation.SetName(ids.at(i));
        const Vec3 angles = RotateRotationTowardsMarking(rotation, ChildAt(markingParent, i));
        Configure(*rotation.Get<TweenPlayer>(), {.duration = durations.at(i),
                                                 .delay = delays.at(i),
                                                 .id = ids.at(i),
                                                 .ease = easeType.at(i),
                                                 .targetRotation = angles});
    }
}

}  // namespace kova
