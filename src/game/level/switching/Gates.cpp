/*
 * Turns a door's state into what blocks the way: lightning, lasers or solid bars. Each gate lets
 * GenericDoor::SetIsOpened act first, then sets its parts from the state the door now holds, not
 * from the argument. ArchGate is no door and only lays out its panels for a width.
 */
#include "game/level/switching/Gates.h"

#include "engine/physics/Collider.h"
#include "game/level/Axes.h"
#include "game/level/hazards/Laser.h"
#include "game/level/hazards/LightningLine.h"

namespace kova {

KOVA_TYPE(ElectricGate, GenericDoor) {
    KOVA_FIELDS(width, panel1, panel2, lightningLines, damageAreaCollider);
    KOVA_METHODS(OnWidthChanged);
}

void ElectricGate::SetIsOpened(bool isOpened) {
    GenericDoor::SetIsOpened(isOpened);
    // isSwitched() is isOpened_ != inverseSwitch, so an open inverse gate gives true != true,
    // which is false, and its bolts are on.
    for (const Ref<LightningLine>& bolt : lightningLines) bolt->object().SetActive(!isSwitched());
    if (damageAreaCollider) damageAreaCollider->object().SetActive(!isSwitched());
}

void ElectricGate::OnWidthChanged() {
    panel1->SetLocalPosition(kLeft * width / 2.f);
    panel2->SetLocalPosition(kRight * width / 2.f);
    if (damageAreaCollider) damageAreaCollider->SetSize(WithX(damageAreaCollider->size(), width));
    for (const Ref<LightningLine>& bolt : lightningLines) {
        // With a width of 4 the posts stand at x = -2 and 2. Each bolt starts at the left one, so
        // its end point takes the full 4 as local z, not half.
        bolt->object().SetLocalPosition(WithX(bolt->object().localPosition(), -width / 2));
        bolt->endPoint->SetLocalPosition(WithZ(bolt->endPoint->localPosition(), width));
    }
}

KOVA_TYPE(LaserGate, GenericDoor) { KOVA_FIELDS(lasers); }

void LaserGate::SetIsOpened(bool isOpened) {
    GenericDoor::SetIsOpened(isOpened);
    for (const Ref<Laser>& laser : lasers) laser->object().SetActive(!this->isOpened());
}

KOVA_TYPE(LaserDoorBar, Component) { KOVA_FIELDS(barCollider, laserLine); }

void LaserDoorBar::SetIsOpened(bool isOpened) {
    isOpened_ = isOpened;
    barCollider->SetEnabled(!isOpened);
    laserLine->SetActive(!isOpened);
}

KOVA_TYPE(LaserDoor, GenericDoor) {
    KOVA_FIELDS(bars);
    KOVA_METHODS(AssignBars);
}

void LaserDoor::SetIsOpened(bool isOpened) {
    GenericDoor::SetIsOpened(isOpened);
    for (const Ref<LaserDoorBar>& bar : bars) {
        if (bar) bar->SetIsOpened(isSwitched());
    }
}

KOVA_TYPE(ArchGate, Component) {
    KOVA_FIELDS(width, panelLeft, panelRight, panelCenter);
    KOVA_METHODS(OnWidthChanged);
}

void ArchGate::OnWidthChanged() {
    if (panelLeft) panelLeft->SetLocalPosition(kLeft * width / 2.f);
    if (panelRight) panelRight->SetLocalPosition(kRight * width / 2.f);
    // The centre is scaled, not moved, so it fits the width only if it is one unit wide at scale
    // 1.
    if (panelCenter) panelCenter->SetLocalScale(WithX(panelCenter->localScale(), width));
}

}  // namespace kova
