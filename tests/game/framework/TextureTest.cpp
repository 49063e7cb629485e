/*
 * Checks the scaling and turning of pixels, the reading of PVR and Base64 pictures, screen
 * captures, flip books and crossfades. The pixel tests number the pixels through their red
 * channel, so a result shows which source pixels went into it. Refused input gives an empty
 * result, and ExpectError names a part of the message logged for it. The animated tests let frames
 * run and then look at the renderer's material.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/framework/textures/FrameAnimators.h"
#include "game/framework/textures/ScreenshotUtility.h"
#include "game/framework/textures/TextureMotion.h"
#include "game/framework/textures/TextureUtility.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

using ::testing::ElementsAre;
using Transform = TextureTransformUtility;
using TextureTest = EngineTest;

/// Each pixel's red is its index times `step`.
PixelsInfo Numbered(int width, int height, int step = 1) {
    PixelsInfo picture = PixelsInfo::Filled(width, height);
    // The cast keeps the low eight bits, so index times step has to stay below 256 for the numbers
    // to remain distinct.
    for (int i = 0; i < width * height; ++i) picture.pixels[i].r = std::uint8_t(i * step);
    return picture;
}

std::vector<int> Reds(const PixelsInfo& picture) {
    std::vector<int> reds;
    for (const Color32 pixel : picture.pixels) reds.push_back(pixel.r);
    return reds;
}

TEST_F(TextureTest, TurnsAndScalesPixels) {
    EXPECT_EQ(Reds(Transform::RotatePixels(Numbered(4, 2), 0)), Reds(Numbered(4, 2)));
    const PixelsInfo turned = Transform::RotatePixels(Numbered(4, 2), 90);
    EXPECT_EQ(std::pair(turned.width, turned.height), std::pair(2, 4));

    // Half size takes every second pixel of every second row, which are indices 0, 2, 8 and 10 of
    // the 4 by 4 picture.
    EXPECT_THAT(Reds(*Transform::PointScalePixels(Numbered(4, 4), 2, 2)), ElementsAre(0, 2, 8, 10));
    // The source rows are 0, 40 and 80, 120. Each output pixel moves on a quarter of a column,
    // which adds 10, and the second row lies half a row down, which adds 40. The last value is
    // therefore 30 + 40 = 70, not 120.
    EXPECT_THAT(Reds(*Transform::BilinearScalePixels(Numbered(2, 2, 40), 4, 2)),
                ElementsAre(0, 10, 20, 30, 40, 50, 60, 70));

    EXPECT_FALSE(Transform::PointScalePixels(Numbered(4, 4), 0, 2));
    EXPECT_FALSE(Transform::BilinearScalePixels(Numbered(1, 4), 2, 2));
    ExpectError("Invalid scale size.");
}

TEST_F(TextureTest, APvrHeaderIsNotTrusted) {
    // The size is made of 52 header bytes, 4 extra bytes and 8 * 8 pixels at half a byte each, 88
    // in all. The 4 written at offset 48 matches the extra bytes.
    std::string file(52 + 4 + 8 * 8 / 2, '\0');
    file[24] = file[28] = 8;
    file[48] = 4;
    EXPECT_EQ(TextureUtility::LoadPVRTexture(file)->width(), 8);

    // A side of 16 would need 64 bytes of pixels where 32 are present, and a side of 0 holds no
    // picture. The 5 claims one extra byte too many. Offsets 31 and 51 are the top bytes of
    // little-endian numbers, so 0xFF there makes them huge, or negative if read as signed.
    for (const auto& [offset, value] : {std::pair(24, 16), {28, 0}, {31, 0xFF}, {48, 5}, {51, 0xFF}}) {
        std::string damaged = file;
        damaged[offset] = char(value);
        EXPECT_FALSE(TextureUtility::LoadPVRTexture(damaged)) << offset;
    }
    EXPECT_FALSE(TextureUtility::LoadPVRTexture(file.substr(0, 30)));
    EXPECT_FALSE(TextureUtility::LoadPVRTexture(file, TextureUtility::TextureFormat::Rgba32));
    ExpectError("Invalid PVR");
}

TEST_F(TextureTest, ReadsAPictureFromBase64) {
    const auto picture = TextureUtility::CreateTextureFromBase64String(
        "iVBORw0KGgoAAAANSUhEUgAAAAMAAAABCAAAAAA+i0toAAAADElEQVR4nGNgYGAAAAAEAAH2FzhVAAAAAElFTkSuQmCC");
    EXPECT_EQ(picture->width(), 3);
    EXPECT_FALSE(TextureUtility::CreateTextureFromBase64String("not*base64"));
    ExpectError("Base64");
}

TEST_F(TextureTest, ACaptureIsCutToItsAreaWhichMustBeOnScreen) {
    const auto capture = Place<ScreenCaptureController>();
    capture->captureCamera = Place<Camera>({0, 0, -10});
    capture->captureCamera->isOrthographic = true;
    capture->captureArea = Place<BoxCollider>()->object();
    capture->captureArea->SetLocalScale({10, 5, 1});
    capture->useFixedTextureWidth = true;
    // The area is 10 by 5, so a width of 90 gives a height of 90 * 5 / 10 = 45. One pixel either
    // way is allowed for rounding.
    capture->fixedTextureWidth = 90;
    const Asset<Texture> photo = capture->Capture();
    EXPECT_EQ(photo->width(), 90);
    EXPECT_NEAR(photo->height(), 45, 1);

    const auto screenshot = MakeAsset<Texture>(1, 1);
    // The routine resizes the 1 by 1 texture it is given, so the new size can be read only after a
    // frame has run. It keeps the 2 to 1 shape of the area.
    capture->Start(ScreenshotUtility::CaptureScreenshot(capture->captureCamera, capture->GetCropBounds(), screenshot));
    Step();
    EXPECT_EQ(std::pair(screenshot->width(), screenshot->height()), std::pair(720, 360));

    capture->captureArea->SetPosition({100, 0, 0});
    EXPECT_FALSE(capture->Capture());
    ExpectError("too little of the screen");
}

// A long frame counts as a 30th of a second, in which a book of a hundred frames a second turns three of them.
TEST_F(TextureTest, AFlipBookSkipsInLongFramesAndLoopsOrHolds) {
    frameTime = 0.11;
    // Two frames turn 2 * 3 = 6 pictures. Looping over five gives 6 - 5 = 1, while holding stops
    // at the last index, 4. Uncapped frames of 0.11 seconds would turn 22 and land on 2 when
    // looping.
    for (const auto& [loop, shown] : {std::pair(true, 1), {false, 4}}) {
        const auto book = Place<SimpleTextureAnimator>();
        book->targetRenderer = Place<MeshRenderer>();
        book->frameRate = 100;
        book->loop = loop;
        for (int i = 0; i < 5; ++i) book->frames.push_back(MakeAsset<Texture>(1, 1));
        Step(2);
        EXPECT_EQ(book->targetRenderer->material()->texture, book->frames[shown]);
    }
}

TEST_F(TextureTest, ACrossfadeEndsWithTheTexturesSwapped) {
    const auto renderer = Place<MeshRenderer>();
    const Asset<Material> material = renderer->material();
    const auto day = material->texture = MakeAsset<Texture>(1, 1);
    const auto night = MakeAsset<Texture>(1, 1);
    // The material has not been given the crossfade shading yet, so this attempt ends in an error
    // about _Blend.
    renderer->Start(RendererHelper::Crossfade(renderer, night, 1));
    ExpectError("_Blend");

    material->shading = Shading::Crossfade;
    Step();
    renderer->Start(RendererHelper::Crossfade(renderer, night, 1));
    RunFor(0.5s);
    EXPECT_NEAR(material->blend, 0.5f, 0.05f);
    RunFor(0.6s);
    // Swapping the textures lets blend return to 0 without a visible change, as the new picture
    // now sits in the first slot.
    EXPECT_TRUE(material->texture == night && material->secondTexture == day && material->blend == 0);
}

}  // namespace
}  // namespace kova
