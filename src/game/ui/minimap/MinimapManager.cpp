/*
 * Keeps one pooled icon for each registered object and scrolls the map after the followed one.
 * Objects come in through the static registration, which places their icon at once; from then on
 * the per-frame update moves it, and recycles it when its object has gone. The origin ties the two
 * halves together: scrolling changes it, and clamped icons are measured from it.
 */
#include "game/ui/minimap/MinimapManager.h"

#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/ui/minimap/MinimapObject.h"

namespace kova {

KOVA_PLAIN_TYPE(MinimapIcon, Component);

KOVA_TYPE(MinimapManager, Component) {
    KOVA_FIELDS(map, content, mapIconContainer, mapBounds, mapScale, originMapObject, originRange);
}

Ref<MinimapIcon> MinimapManager::RegisterMapObject(MinimapObject& mapObject) {
    const Ref<MinimapManager> minimap = instance();
    return minimap ? minimap->AddIcon(mapObject) : nullptr;
}

Ref<MinimapIcon> MinimapManager::AddIcon(MinimapObject& mapObject) {
    if (std::ranges::any_of(icons_, [&](const auto& icon) { return icon->minimapObject() == mapObject; }))
        return nullptr;

    Pool::Create(mapObject.iconTemplate->object());
    const auto icon = Pool::Spawn(mapObject.iconTemplate, {.parent = mapIconContainer, .rotation = kIdentity});
    icon->Initialize(mapObject);
    // The inverse of the scale that the map gets: at a mapScale of 2 the icon gets 0.5, and the
    // two multiply to 1.
    icon->object().SetLocalScale(Vec3(1 / mapScale));
    icons_.push_back(icon);
    UpdateIcon(*icon, mapObject);
    return icon;
}

void MinimapManager::SetOrigin(Vec3 origin) {
    origin_ = origin;
    // Content moves against the origin: an origin of (12, 0, 5) puts it at (-12, 0, -5).
    content->SetLocalPosition(-origin);
}

void MinimapManager::UpdateIcon(MinimapIcon& icon, const MinimapObject& mapObject) const {
    Vec3 place = mapObject.position() + mapObject.iconPositionOffset;
    // Clamping shortens the distance from the origin and keeps the direction. With the origin at
    // zero and bounds of 10, an object at (30, 0, 40) is 50 away and shows at (6, 0, 8).
    if (mapObject.shouldClampWithinMapBounds) place = origin_ + ClampLength(place - origin_, mapBounds);

    // An inactive object only hides its icon; the entry stays and shows again with the object.
    icon.object().SetActive(mapObject.object().isActiveInScene());
    icon.object().SetLocalPosition(place);
    if (mapObject.syncRotation) icon.object().SetLocalRotation(mapObject.rotation());
}

void MinimapManager::Tick() {
    // Following comes before the sweep, so that the clamped icons below are measured from this
    // frame's origin and not the last one's.
    if (const auto followed = GetFollowedObject(); followed && followed->icon()) Follow(*followed);

    // The predicate does the work as well as the choice: it runs once for each icon, and either
    // updates it or recycles it and drops it from the list.
    std::erase_if(icons_, [this](const Ref<MinimapIcon>& icon) {
        const Ref<MinimapObject> mapObject = icon->minimapObject();
        if (mapObject) {
            UpdateIcon(*icon, *mapObject);
        } else {
            Pool::Recycle(icon->object());
        }
        return !mapObject;
    });
}

// Looked up again each frame, so a change of player is followed without any notice. Without a
// player the origin stays put.
Ref<MinimapObject> MinimapManager::GetFollowedObject() const {
    if (originMapObject) return originMapObject;
    const Ref<PlayerEntity> player = PlayerCharactersManager::CurrentPlayer();
    return player ? player->GetInChildren<MinimapObject>() : nullptr;
}

void MinimapManager::Follow(const MinimapObject& mapObject) {
    UpdateIcon(*mapObject.icon(), mapObject);
    const Vec3 place = mapObject.icon()->object().localPosition();
    // The origin moves just far enough to bring the icon back to the edge of the range. With the
    // origin at 0, a range of 10 and the icon at x = 13, the new origin is x = 3.
    if (Distance(place, origin_) > originRange) SetOrigin(MoveTowards(place, origin_, originRange));
}

}  // namespace kova
