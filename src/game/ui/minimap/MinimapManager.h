#pragma once

#include <vector>

#include "game/framework/Singleton.h"

namespace kova {

class MinimapObject;

/// One object's mark on the minimap. Pooled.
class MinimapIcon : public Component {
public:
    Ref<MinimapObject> minimapObject() const { return minimapObject_; }
    virtual void Initialize(Ref<MinimapObject> minimapObject) { minimapObject_ = minimapObject; }

private:
    Ref<MinimapObject> minimapObject_;
};

/// The level in miniature: icons stand at their objects' world positions inside `content`, which scrolls to keep up
/// with the player. Content lays `map` flat to see it from above.
class MinimapManager : public Singleton<MinimapManager> {
public:
    static void Describe(TypeBuilder<MinimapManager>& type);

    Ref<SceneObject> map;
    Ref<SceneObject> content;
    Ref<SceneObject> mapIconContainer;
    float mapBounds = 10;  ///< How far from the origin a clamped icon may be, in world units.
    float mapScale = 1;
    Ref<MinimapObject> originMapObject;  ///< What the map follows. Left out, it is the selected player's.
    float originRange = 10;              ///< How far that may stray before the map scrolls.

    /// None without a minimap, and for an object that is on it already.
    static Ref<MinimapIcon> RegisterMapObject(MinimapObject& mapObject);

    Vec3 origin() const { return origin_; }
    void SetOrigin(Vec3 origin);
    const std::vector<Ref<MinimapIcon>>& icons() const { return icons_; }
    void UpdateIcon(MinimapIcon& icon, const MinimapObject& mapObject) const;

    void OnFirstFrame() override { map->SetLocalScale(Vec3(mapScale)); }

private:
    void Tick() override;
    Ref<MinimapIcon> AddIcon(MinimapObject& mapObject);
    Ref<MinimapObject> GetFollowedObject() const;
    void Follow(const MinimapObject& mapObject);

    std::vector<Ref<MinimapIcon>> icons_;
    Vec3 origin_;
};

}  // namespace kova
