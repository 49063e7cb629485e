/*
 * Answers what is in view and what a tap would work by asking the live scene anew at each call,
 * with no state kept in between. A search by text goes through Find, which passes its matches to
 * VisiblePoint or TappablePoint. Both of these try a few sample points of the object's rectangle
 * in FindPoint and differ only in what they demand of a point. The level itself is searched apart
 * from the screen, by walking down from the scene's roots.
 */
#include "driver/Sight.h"

#include <fnmatch.h>

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "game/framework/localization/LocalizationManager.h"

namespace kova::drive {
namespace {

// With no flags set, '*' also runs across a '/', and '?' and square brackets are special in a
// pattern too.
bool Matches(std::string_view text, std::string_view pattern) {
    return fnmatch(ToLower(pattern).c_str(), ToLower(text).c_str(), 0) == 0;
}

// Empty for a hidden label, which callers treat as nothing to read. Line breaks become blanks, so
// a caption broken over two lines still matches a pattern written on one.
std::string Caption(const Label& label) {
    const bool isShown = label.isLive() && label.alpha() > 0;
    return isShown ? ReplaceAll(Trim(TextLayout::WithoutTags(label.text())), "\n", " ") : "";
}

// The object itself counts as well as those above it; DescribeScreen relies on that to tell a
// control from its parts.
Ref<SceneObject> NearestPressable(const SceneObject& object) {
    const Ref<PressListener> listener = object.GetInParents<PressListener>();
    return listener ? &listener.As<Component>()->object() : nullptr;
}

/// Tries the middle first; something else may sit there.
std::optional<Vec2> FindPoint(const SceneObject& object, const std::function<bool(Vec2)>& isGood) {
    const Ref<UIRect> rect = object.Get<UIRect>();
    if (!rect || !object.isActiveInScene()) return std::nullopt;

    for (const Vec2& share : {Vec2(0.5f), {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.85f}, {0.5f, 0.15f}, {0.05f, 0.05f}}) {
        // The share is measured from the rectangle's minimum: with a minimum of (-100, -50) and a
        // size of 200 by 100, (0.15, 0.5) gives the local point (-70, 0).
        const Vec2 point = rect->LocalToScreen(rect->rect().min() + rect->size() * share);
        if (UISystem::IsExposed(object, point) && isGood(point)) return point;
    }
    return std::nullopt;
}

// Captions go before object names. A match without a usable point is passed over, so a covered
// label does not keep a later one of the same text from being found. The localized text must match
// exactly, as patterns and loose case apply only to the text as given.
std::optional<Vec2> Find(const std::string& wanted, std::optional<Vec2> (*pointOf)(const SceneObject&)) {
    const std::string translated = LocalizationManager::Localize(wanted);
    for (const Ref<Label>& label : Scenes::FindAll<Label>()) {
        const std::string caption = Caption(*label);
        if (caption.empty() || !(Matches(caption, wanted) || caption == translated)) continue;
        if (const std::optional<Vec2> point = pointOf(label->object())) return point;
    }
    for (const Ref<UIRect>& rect : Scenes::FindAll<UIRect>()) {
        if (!HasName(rect->object(), wanted)) continue;
        if (const std::optional<Vec2> point = pointOf(rect->object())) return point;
    }
    return std::nullopt;
}

std::string Quoted(Label& label) {
    return fmt::format(" \"{}\"{}", Caption(label), label.overflows() ? " (overflows)" : "");
}

bool IsReadable(const Label& label) { return !Caption(label).empty() && VisiblePoint(label.object()); }

std::string DescribeControl(const SceneObject& object) {
    std::string line = fmt::format("[{}]", object.name());
    for (const Ref<Label>& label : object.GetAllInChildren<Label>()) {
        // A label inside a nested control belongs to that one, so the outer control does not quote
        // it.
        if (NearestPressable(label->object()) == object && IsReadable(*label)) line += Quoted(*label);
    }
    if (const Ref<Toggle> toggle = object.Get<Toggle>()) line += toggle->isOn() ? " = on" : " = off";
    if (const Ref<Slider> slider = object.Get<Slider>()) line += " = " + FormatNumber(slider->value(), "0.##");
    return TappablePoint(object) ? line : line + " (cannot be tapped)";
}

}  // namespace

std::optional<Vec2> VisiblePoint(const SceneObject& object) {
    return FindPoint(object, [](Vec2) { return true; });
}

std::optional<Vec2> TappablePoint(const SceneObject& object) {
    const Ref<SceneObject> own = NearestPressable(object);
    return FindPoint(object, [&](Vec2 point) {
        const Ref<SceneObject> hit = UISystem::HitTest(point);
        // The topmost hit may be a mere part of a control, so the controls are compared and not
        // the objects. An object without a control of its own accepts whichever interactable one
        // lies under the point.
        const Ref<SceneObject> pressed = hit ? NearestPressable(*hit) : nullptr;
        return pressed && (!own || pressed == own) && UISystem::IsInteractable(*pressed);
    });
}

std::optional<Vec2> FindVisible(const std::string& wanted) { return Find(wanted, VisiblePoint); }
std::optional<Vec2> FindTappable(const std::string& wanted) { return Find(wanted, TappablePoint); }

std::vector<Vec2> TappablePointsUnder(const SceneObject& root) {
    std::vector<Vec2> points;
    for (const Ref<PressListener>& listener : root.GetAllInChildren<PressListener>()) {
        if (const std::optional<Vec2> point = TappablePoint(listener.As<Component>()->object()))
            points.push_back(*point);
    }
    return points;
}

bool HasName(const SceneObject& object, const std::string& wanted) {
    const std::size_t slash = wanted.rfind('/');
    // Without a slash, npos + 1 wraps round to 0 and the whole text is the name.
    if (!Matches(object.name(), wanted.substr(slash + 1))) return false;
    if (slash == std::string::npos) return true;

    // The rest of the path may match at any height: for "Pause/Quit", a Quit matches with a Pause
    // as its parent or further up. Longer paths repeat this from the object that matched.
    for (Ref<SceneObject> above = object.parent(); above; above = above->parent()) {
        if (HasName(*above, wanted.substr(0, slash))) return true;
    }
    return false;
}

std::vector<Ref<SceneObject>> EveryInLevel(const std::string& nameOrClass) {
    const TypeInfo* type = TypeInfo::Find(nameOrClass);
    const auto isOfType = [&](const auto& component) { return type && component->typeInfo().IsA(*type); };
    std::vector<Ref<SceneObject>> found;
    for (std::vector<Ref<SceneObject>> open = Scenes::roots(); !open.empty();) {
        const Ref<SceneObject> object = open.back();
        open.pop_back();
        // Skipping here drops the whole branch, since the children are queued only afterwards.
        if (!object->isActive() || object->Get<UIRect>()) continue;
        // The last child queued is the first one visited, so siblings come out in reverse; this
        // matters to a caller that takes only the front of the result.
        std::ranges::copy(object->children(), std::back_inserter(open));
        if (HasName(*object, nameOrClass) || std::ranges::any_of(object->components(), isOfType))
            found.push_back(object);
    }
    return found;
}

std::string DescribeScreen() {
    std::string description = fmt::format("scene {}\n", Scenes::current());
    for (const Ref<UIRect>& rect : Scenes::FindAll<UIRect>()) {
        const SceneObject& object = rect->object();
        const Ref<SceneObject> control = NearestPressable(object);
        const Ref<Label> label = object.Get<Label>();
        // A label within a visible control is left out below, as the control's own line quotes it.
        // If that control shows nowhere but the label does, the label is listed as loose text.
        if (control == object && VisiblePoint(object)) {
            description += "  " + DescribeControl(object) + '\n';
        } else if (label && !(control && VisiblePoint(*control)) && IsReadable(*label)) {
            description += ' ' + Quoted(*label) + '\n';
        }
    }
    return description;
}

}  // namespace kova::drive
