#pragma once

#include "engine/render/Camera.h"

namespace kova {

/// Photographs templates in a running engine: for portraits and icons, and for anyone who wants to see their work.
class Studio {
public:
    /// Where the camera stands. At no turn it looks a model in the face.
    struct Angle {
        float turn = 25;  ///< Positive shows more of the model's right side.
        float pitch = 15;
        float roll = 0;
        float zoom = 1;
        Vec2 shift;  ///< Moves the subject in the picture, in shares of its height.
    };

    Studio();
    ~Studio();

    Camera& camera() const { return *camera_; }

    /// Puts on stage a copy of a template that keeps only what draws it, and plays a clip on it if one is named.
    /// Throws a `DataError` for a name that leads nowhere.
    Ref<SceneObject> Stage(std::string_view templatePath, std::string_view clipPath = "");
    void Clear();
    /// Lets clips and particles run on.
    void Wait(float seconds);

    /// The world-space points that a picture of `subject`, a whole model or one part with its children, has to hold.
    static std::vector<Vec3> OutlineOf(const SceneObject& subject);
    /// Moves the camera so that `points` fill a picture of that shape, and the sun so that it lights them well.
    void Frame(std::span<const Vec3> points, const Angle& angle, float aspect);

private:
    Ref<Camera> camera_;
    std::vector<Ref<SceneObject>> staged_;
};

}  // namespace kova
