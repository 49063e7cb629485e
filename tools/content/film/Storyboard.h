#pragma once

#include <functional>
#include <memory>

#include "engine/codec/Encoders.h"
#include "engine/tween/Ease.h"

namespace kova::content {

/// A film made of stills that slide, zoom and fade over one another.
class Storyboard {
public:
    using StillLoader = std::function<Bitmap(const Value& name)>;

    /// Throws a `DataError` that points at the mistake.
    Storyboard(const Value& source, const StillLoader& load);

    /// Without sound. It paints from this storyboard, which must outlive it.
    Footage footage() const;

private:
    struct Pose {
        Vec2 at;  ///< Pixels right of and above the centre of the frame.
        float zoom = 1;
        float alpha = 1;
    };

    struct Layer {
        std::shared_ptr<const Bitmap> still;  ///< With its alpha multiplied in, and a clear border.
        Pose from;
        Pose to;
        float start = 0;  ///< Of its move, in seconds of its shot.
        float end = 0;
        Ease ease = Ease::Linear;
    };

    struct Shot {
        float start = 0;
        float seconds = 0;
        float fadeIn = 0;  ///< From the shot before, or from black.
        std::vector<Layer> layers;
    };

    static Pose ReadPose(const Value& source, Pose pose);
    static void Draw(const Bitmap& still, const Pose& pose, Bitmap& picture);
    static void PaintShot(const Shot& shot, float time, Bitmap& picture);

    Layer ReadLayer(const Value& source, float shotSeconds, const StillLoader& load);
    void Paint(float time, Bitmap& picture) const;

    int width_ = 960;
    int height_ = 540;
    float length_ = 0;
    float fadeOut_ = 0;
    std::vector<Shot> shots_;
    std::map<std::string, std::shared_ptr<const Bitmap>> stills_;
};

}  // namespace kova::content
