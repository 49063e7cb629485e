#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// The light, fog and backdrop of a view. The defaults are a bright day.
struct Ambience {
    Vec3 sunAngles{54, 52, 0};  ///< The way its light travels, as Euler angles.
    Color sunColor = Color::Hex(0xFFFCF6);
    Color shadeColor = Color::Hex(0xA3A6D4);
    /// Things cast shadows up to this far from the camera, the crisper the nearer that is. At 0 none do.
    float shadowDistance = 30;

    Color backdropTop = Color::Hex(0x6DB7EE);
    Color backdropMiddle = Color::Hex(0xA5DAF3);
    Color backdropBottom = Color::Hex(0xD9F2F4);

    /// Things dissolve into the backdrop between these two distances from the camera,
    float fogStart = 40;
    float fogEnd = 120;
    /// and from this height downwards over `pitDepth`, which is what makes a pit bottomless. A depth of 0 is none.
    float pitTop = -1;
    float pitDepth = 0;

    Vec3 toSun() const { return Euler(sunAngles) * kBack; }
};

/// Gives cameras their ambience: the camera on its own object, or else, while it is the latest one activated, all.
class Atmosphere : public Component, public Ambience {
public:
    static void Describe(TypeBuilder<Atmosphere>& type);

    static Ambience Around(const SceneObject& cameraObject);

    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace kova
