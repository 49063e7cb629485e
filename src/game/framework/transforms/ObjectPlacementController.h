#pragma once

#include "engine/scene/Component.h"
#include "game/framework/ProjectConstants.h"

namespace kova {

class Camera;

/// Aligns or stretches a world object to the edges of the view of a camera that looks along +Z.
class ObjectPlacementController : public Component {
public:
    enum class HorizontalAlignment { None, Left, Center, Right, Stretch };
    enum class VerticalAlignment { None, Top, Center, Bottom, Stretch };  ///< `Stretch` ignores the margins.
    enum class ObjectPlane { XY, XZ };                                    ///< The local axes of width and height.

    /// World units.
    struct Margin {
        static void Describe(TypeBuilder<Margin>& type);

        float left = 0, top = 0, right = 0, bottom = 0;
    };

    static void Describe(TypeBuilder<ObjectPlacementController>& type);

    Ref<Camera> renderCamera;  ///< Found by its tag, when not set.
    std::string renderCameraTag = ProjectConstants::Tags::MAIN_CAMERA;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::None;
    VerticalAlignment verticalAlignment = VerticalAlignment::None;
    Margin margin;
    bool constrainProportions = true;
    ObjectPlane objectPlane = ObjectPlane::XY;
    float scalePerMeter = 1;
    bool isRelative = false;  ///< Writes the result as its local position.
    bool setPlacementInUpdate = false;

    void SetPlacement();

private:
    void OnCreate() override;
    void Tick() override;
    int verticalAxis() const { return objectPlane == ObjectPlane::XY ? 1 : 2; }
    Vec3 Aligned(Vec3 place, Vec3 low, Vec3 high) const;
    Vec2 StretchedScale(Vec3 viewSize) const;

    float originalHorizontalScale_ = 1;
    float originalVerticalScale_ = 1;
};

}  // namespace kova
