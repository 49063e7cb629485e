// What a player can see and reach. Things are asked for by a caption, a text key or an object's name; "Pause/Quit" is
// a Quit somewhere under a Pause. Case doesn't matter, and '*' stands for anything.
#pragma once

#include "engine/scene/Component.h"

namespace kova::drive {

/// A point of the screen at which the object shows, if it does.
std::optional<Vec2> VisiblePoint(const SceneObject& object);
/// A point at which a tap works the object, or the control that it is part of.
std::optional<Vec2> TappablePoint(const SceneObject& object);

std::optional<Vec2> FindVisible(const std::string& wanted);
std::optional<Vec2> FindTappable(const std::string& wanted);
std::vector<Vec2> TappablePointsUnder(const SceneObject& root);

bool HasName(const SceneObject& object, const std::string& wanted);
/// Every active object of the level, not of the screen, that has that name or a component of that class.
std::vector<Ref<SceneObject>> EveryInLevel(const std::string& nameOrClass);

/// One line for each control and each loose text in view.
std::string DescribeScreen();

}  // namespace kova::drive
