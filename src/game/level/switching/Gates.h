#pragma once

#include "game/level/switching/Door.h"

namespace kova {

class BoxCollider;
class Laser;
class LightningLine;

/// Two posts with lightning between them while it is closed, or while it is open if it is inverse.
class ElectricGate : public GenericDoor {
public:
    static void Describe(TypeBuilder<ElectricGate>& type);

    float width = 1;
    Ref<SceneObject> panel1;
    Ref<SceneObject> panel2;
    std::vector<Ref<LightningLine>> lightningLines;
    Ref<BoxCollider> damageAreaCollider;

    void SetIsOpened(bool isOpened) override;
    void OnWidthChanged();  ///< Lays its parts out.
};

/// Beams that are on while it is closed, inverse or not.
class LaserGate : public GenericDoor {
public:
    static void Describe(TypeBuilder<LaserGate>& type);

    std::vector<Ref<Laser>> lasers;

    void SetIsOpened(bool isOpened) override;
};

/// A solid bar of light.
class LaserDoorBar : public Component {
public:
    static void Describe(TypeBuilder<LaserDoorBar>& type);

    Ref<Collider> barCollider;
    Ref<SceneObject> laserLine;

    bool isOpened() const { return isOpened_; }
    void SetIsOpened(bool isOpened);

private:
    bool isOpened_ = false;
};

class LaserDoor : public GenericDoor {
public:
    static void Describe(TypeBuilder<LaserDoor>& type);

    std::vector<Ref<LaserDoorBar>> bars;

    void SetIsOpened(bool isOpened) override;
    void AssignBars() { bars = GetAllInChildren<LaserDoorBar>(); }
};

/// A doorway of any width, with nothing in it.
class ArchGate : public Component {
public:
    static void Describe(TypeBuilder<ArchGate>& type);

    float width = 1;
    Ref<SceneObject> panelLeft;
    Ref<SceneObject> panelRight;
    Ref<SceneObject> panelCenter;

    void OnWidthChanged();  ///< Lays its parts out.
};

}  // namespace kova
