#pragma once

namespace kova {

class SceneObject;

/// Has every canvas drawn with the cameras and over them, for as long as the engine runs.
void StartDrawingCanvases();

/// False for an object that is hidden, or that is a layer of its own.
bool IsDrawnWithParent(const SceneObject& object);

}  // namespace kova
