/*
 * Paints single frames of a two-shot storyboard and reads back pixels to check movement, zoom and
 * cross-fading.
 */
#include "content/film/Storyboard.h"

#include <gtest/gtest.h>

#include "engine/io/Json.h"

namespace kova::content {
namespace {

TEST(StoryboardTest, StillsMoveAndShotsFadeIntoEachOther) {
    const Value source = Json::Parse(R"({"width": 40, "height": 40, "shots": [
        {"seconds": 1, "layers": [{"still": "red", "to": {"at": [20, 20]}}]},
        {"seconds": 2, "fadeIn": 1, "layers": [{"still": "blue", "zoom": 10}]}]})");
    const Storyboard storyboard(source, [](const Value& name) {
        return Bitmap::Filled(6, 6, name.AsString() == "red" ? Color32{200, 0, 0, 255} : Color32{0, 0, 200, 255});
    });
    const Footage footage = storyboard.footage();
    // The fade runs inside the second shot, so the length stays 1 + 2 = 3 seconds.
    EXPECT_EQ(footage.frameCount, 3 * footage.framesPerSecond);

    const auto seen = [&](float time, int x, int y) {
        Bitmap picture = Bitmap::Filled(40, 40);
        footage.paint(int(time * float(footage.framesPerSecond)), picture);
        return std::pair<int, int>(picture.at(x, y).r, picture.at(x, y).b);
    };
    EXPECT_EQ(seen(0, 20, 20), std::pair(200, 0));
    // Positions count from the picture's centre. Halfway to [20, 20] the red still is centred on
    // pixel 30, 30 and its 6 pixels no longer reach 20, 20.
    EXPECT_EQ(seen(0.5f, 20, 20), std::pair(0, 0));
    EXPECT_EQ(seen(0.5f, 30, 30), std::pair(200, 0));
    // Halfway through the fade, red at its final place and blue, enlarged to 60 pixels, each give
    // half of 200.
    EXPECT_EQ(seen(1.5f, 39, 39), std::pair(100, 100));
    EXPECT_EQ(seen(2.5f, 39, 39), std::pair(0, 200));
}

}  // namespace
}  // namespace kova::content
