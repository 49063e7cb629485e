/*
 * Picks a camera's ambience: its own enabled component, or else the last entry of a shared list
 * that activation and deactivation keep.
 */
#include "engine/render/Atmosphere.h"

namespace kova {
namespace {

AppState<std::vector<Ref<Atmosphere>>> liveAtmospheres;

}  // namespace

KOVA_TYPE(Atmosphere, Component) {
    KOVA_FIELDS(sunAngles, sunColor, shadeColor, shadowDistance, backdropTop, backdropMiddle, backdropBottom, fogStart,
                fogEnd, pitTop, pitDepth);
}

Ambience Atmosphere::Around(const SceneObject& cameraObject) {
    const Ref<Atmosphere> own = cameraObject.Get<Atmosphere>();
    if (own && own->isEnabled()) return *own;
    // When the latest one is deactivated, the one activated before it takes over; an empty list
    // gives the defaults.
    return liveAtmospheres->empty() ? Ambience() : Ambience(*liveAtmospheres->back());
}

void Atmosphere::OnActivated() { liveAtmospheres->push_back(this); }

void Atmosphere::OnDeactivated() { std::erase(*liveAtmospheres, Ref(this)); }

}  // namespace kova
