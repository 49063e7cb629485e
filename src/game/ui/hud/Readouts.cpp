/*
 * Feeds small HUD readouts from the scene. Health arrives by the entity's event and is passed on
 * in several forms through further events, while distance is measured every tick and written to a
 * label, with an event for its colour. Path lines and the canvas camera are set up once on the
 * first frame and not updated here afterwards.
 */
#include "game/ui/hud/Readouts.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerSpawner.h"

namespace kova {

namespace {

Color Blend(const std::vector<Color>& gradient, float share) {
    if (gradient.empty()) return kWhite;
    // With three colours a share of 0.75 gives 1.5: indices 1 and 2, mixed half and half. The
    // share must lie in 0..1, because the indices are not checked.
    const float place = share * float(gradient.size() - 1);
    return Lerp(gradient[FloorToInt(place)], gradient[CeilToInt(place)], Repeat(place, 1));
}

}  // namespace

KOVA_TYPE(EntityHPDisplay, Component) {
    KOVA_FIELDS(entity, onHpValueUpdated, onHpPercentValueUpdated, onHpRangeValueUpdated, hpStringFormat,
                onHpTextUpdated, hpPercentStringFormat, onHpPercentTextUpdated);
}

void EntityHPDisplay::OnFirstFrame() {
    if (!entity) return;
    entity->HPUpdatedEvent.Subscribe(this, &EntityHPDisplay::Report);
    // The event tells of later changes, so the starting value is reported by hand.
    Report(entity->hp());
}

void EntityHPDisplay::Report(int hp) {
    // 3 of 8 hit points give 37.5 here and 0.375 for the range event. No entity or no maximum
    // gives 0.
    const float percent = entity && entity->hpMax > 0 ? float(hp) / float(entity->hpMax) * 100 : 0;
    onHpValueUpdated(float(hp));
    onHpTextUpdated(Format(hpStringFormat, hp));
    onHpRangeValueUpdated(percent * 0.01f);
    onHpPercentValueUpdated(percent);
    onHpPercentTextUpdated(Format(hpPercentStringFormat, percent));
}

KOVA_TYPE(PlayerTargetDistanceMarker, Component) {
    KOVA_FIELDS(target, player, playerSpawner, distanceUnitMultiplier, distanceText, distanceStringFormat,
                distanceRangeMin, distanceRangeMax, distanceRangeColorMap, onDistanceRangeColorUpdated);
}

void PlayerTargetDistanceMarker::OnFirstFrame() {
    // An assigned player wins. The spawner is asked just this once, so its player must exist by
    // now for the marker to find it.
    if (!player && playerSpawner && playerSpawner->playerEntity()) player = playerSpawner->playerEntity()->object();
}

void PlayerTargetDistanceMarker::Tick() {
    if (target && player) SetDisplayDistance(Distance(target->position(), player->position()) * distanceUnitMultiplier);
}

void PlayerTargetDistanceMarker::SetDisplayDistance(float distance) {
    displayDistance_ = distance;
    distanceText->SetText(Format(distanceStringFormat, distance));
    onDistanceRangeColorUpdated(
        Blend(distanceRangeColorMap, InverseLerp(distanceRangeMin, distanceRangeMax, distance)));
}

KOVA_ENUM(UILinePathRenderer::Plane, XY, XZ, ZY);

KOVA_TYPE(UILinePathRenderer::LinePath) { KOVA_FIELDS(pointsGroup); }

KOVA_TYPE(UILinePathRenderer, Component) {
    KOVA_FIELDS(pathsList, lineRendererTemplate, lineRendererContainer, pathPlane);
}

void UILinePathRenderer::OnFirstFrame() {
    for (const LinePath& path : pathsList) {
        if (!path.pointsGroup) continue;

        const Ref<Polyline> line = Instantiate(lineRendererTemplate, {.parent = lineRendererContainer});
        line->object().SetActive(true);
        line->object().SetLocalPose(kZero, kIdentity, kOne);
        // Drops whatever points the template carried.
        line->points.clear();
        for (const auto& point : path.pointsGroup->children()) line->points.push_back(Flatten(point->position()));
        lineRenderers_.push_back(line);
    }
}

// (1, 2, 3) becomes (1, 2) for XY, (1, 3) for XZ and (3, 2) for ZY.
Vec2 UILinePathRenderer::Flatten(Vec3 point) const {
    return {pathPlane == Plane::ZY ? point.z : point.x, pathPlane == Plane::XZ ? point.z : point.y};
}

KOVA_TYPE(AssignWorldCanvasMainCamera, Component) { KOVA_FIELDS(canvas); }

void AssignWorldCanvasMainCamera::OnFirstFrame() { canvas->camera = Camera::main(); }

}  // namespace kova
