/*
 * Tests rendering by placing a few objects before a small orthographic camera and reading back
 * single pixels. Every capture draws the scene as it stands, so a test can change something and
 * look again without a Step; visibility and particles do need one. Pixels count from the lower
 * left, and with the fixture's scale a point near the origin lands at 32 + 8 times its coordinate.
 * Other tests check draw counts, visibility calls, camera and sun projections, and the decoding of
 * images.
 */
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SunView.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/geometry/Shapes.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Adds the colour distance and the alpha difference, on a scale of 0 to 1. A single channel may be
// off by 7 of 255 (0.027), but not by 8 (0.031).
MATCHER_P(Shows, color, "") {
    const Color difference = arg.ToColor() - color;
    *result_listener << fmt::format("which is {} {} {} {}", arg.r, arg.g, arg.b, arg.a);
    return Length(Vec3(difference.r, difference.g, difference.b)) + std::abs(difference.a) < 0.03f;
}

// Each change adds one sign, so the string shows the order of the calls and any repeats.
struct VisibilityProbe : Component {
    void OnBecameVisible() override { calls += "+"; }
    void OnBecameInvisible() override { calls += "-"; }
    std::string calls;
};
KOVA_PLAIN_TYPE(VisibilityProbe, Component);

/// A black screen of 64 pixels a side, on which a unit at the origin is 8 pixels.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Screen::SetSize(64, 64);
        camera->isOrthographic = true;
        // This is half the height of the view: 8 units across 64 pixels give the 8 pixels per
        // unit.
        camera->orthographicSize = 4;
        camera->clear = CameraClear::Color;
    }

    // Cubes are 2 units, or 16 pixels, wide at scale 1. They share one mesh, but each gets a
    // material asset of its own.
    Ref<MeshRenderer> PlaceCube(Vec3 position, const Surface& surface) {
        return Place<MeshRenderer>(position, [&](MeshRenderer& cube) {
            cube.mesh = cubeMesh;
            cube.SetMaterial(MakeAsset<Material>(surface));
        });
    }

    // Unlit colours reach the screen unchanged by sun or shade, so a pixel can be compared with
    // the colour itself.
    static Surface Unlit(Color color) { return {.shading = Shading::Unlit, .color = color}; }
    static Asset<Texture> Plain(Color color) { return MakeAsset<Texture>(Bitmap::Filled(2, 2, Color32::From(color))); }
    static Color32 PixelAt(int x = 32, int y = 32) { return Graphics::CaptureScreen().at(x, y); }

    Ref<Camera> camera = Place<Camera>({0, 0, -10});
    Asset<Mesh> cubeMesh = MakeAsset<Mesh>(shapes::Box(Vec3(2)));
};

TEST_F(DrawingTest, PixelsLandWhereTheCameraSaysAndPointsComeBack) {
    PlaceCube({2, 2, 0}, Unlit(kRed));
    camera->object().SetEulerAngles({-5, 5, 20});
    camera->SetPixelRect({16, 0, 48, 64});
    for (const bool isOrthographic : {true, false}) {
        for (const Vec2& shift : {Vec2(), Vec2(-0.25f, 0.1f)}) {
            camera->isOrthographic = isOrthographic;
            camera->lensShift = shift;
            // The z of the result carries the depth, which ScreenToWorld needs to find the same
            // point again.
            const Vec3 onScreen = camera->WorldToScreen({2, 2, 0});
            const std::string what = fmt::format("orthographic {}, shift {} {}", isOrthographic, shift.x, shift.y);
            EXPECT_THAT(PixelAt(int(onScreen.x), int(onScreen.y)), Shows(kRed)) << what;
            EXPECT_THAT(PixelAt(20, 10), Shows(kBlack)) << what;
            EXPECT_THAT(camera->ScreenToWorld(onScreen), IsNear({2, 2, 0})) << what;
            const Ray ray = camera->ScreenRay(onScreen);
            // Holds only if the ray's direction has unit length, since the distance is used as the
            // parameter.
            EXPECT_THAT(ray.At(Distance(ray.origin, {2, 2, 0})), IsNear({2, 2, 0})) << what;
        }
    }
    // What lies ahead on the axis shows that share of the viewport off its middle.
    const Vec3 ahead = camera->position() + camera->forward() * 10.f;
    // The camera still has the last shift of the loop, (-0.25, 0.1), which is added to the middle:
    // 0.5 - 0.25 = 0.25 and 0.5 + 0.1 = 0.6.
    EXPECT_NEAR(camera->WorldToViewport(ahead).x, 0.25f, 0.001f);
    EXPECT_NEAR(camera->WorldToViewport(ahead).y, 0.6f, 0.001f);
}

TEST_F(DrawingTest, ToonLightHasTwoTonesOnMergedLargeAndMirroredMeshes) {
    Place<Atmosphere>({}, [](Atmosphere& air) {
        // Turned by 90 degrees, the sunlight travels towards +x, so the left half of the ball is
        // lit and the right half is in shade.
        air.sunAngles = {0, 90, 0};
        air.sunColor = kRed;
        air.shadeColor = kBlue;
    });
    // A clear rim colour keeps a third tone out of the picture.
    const auto ball = PlaceCube({}, {.rimColor = kClear});
    for (const int sides : {16, 64}) {
        for (const float flip : {1.f, -1.f}) {
            ball->mesh = MakeAsset<Mesh>(shapes::Sphere(3, sides));
            // A negative scale reverses the winding of the triangles. Culling and normals must
            // allow for that, or the lit side would be wrong.
            ball->object().SetLocalScale({flip, 1, 1});
            EXPECT_GT(PixelAt(20).r, 200) << sides << " " << flip;
            EXPECT_GT(PixelAt(44).b, 200) << sides << " " << flip;
        }
    }
}

TEST_F(DrawingTest, TheSunCastsShadowsFromJustOutOfViewThoughTheViewDoesNotDrawTheCaster) {
    Place<Atmosphere>({}, [](Atmosphere& air) {
        air.sunAngles = {0, 45, 0};
        air.sunColor = kRed;
        air.shadeColor = kBlue;
    });
    // Scaled to 8 by 8 units with its front at z = 0, this cube fills the view as a wall for the
    // shadow to fall on.
    PlaceCube({0, 0, 1}, {})->object().SetLocalScale({4, 4, 1});
    // The caster spans x from -6.5 to -4.5, beyond the view's edge at -4. Light at 45 degrees
    // moves its shadow 3.5 units to the right on the way to the wall, to x = -2, y = 2, which is
    // pixel (16, 48).
    const auto caster = PlaceCube({-5.5f, 2, -3.5f}, {});
    EXPECT_GT(PixelAt(16, 48).b, 200);
    EXPECT_GT(PixelAt(16, 16).r, 200);
    // Twelve triangles are the wall alone: the caster goes into the shadow but not into the view.
    EXPECT_EQ(Graphics::MeasureFrame().triangles, 12);

    caster->material()->castsShadow = false;
    EXPECT_GT(PixelAt(16, 48).r, 200);
}

// Shadows are cast round the middle of what the camera shows, and a lens shift takes that off its axis.
TEST_F(DrawingTest, TheSunLooksAtTheMiddleOfTheViewThoughALensShiftTakesItOffTheAxis) {
    camera->isOrthographic = false;
    camera->object().SetEulerAngles({50, 0, 0});
    const Ambience ambience;
    for (const Vec2& shift : {Vec2(), Vec2(-0.3f, 0.1f)}) {
        camera->lensShift = shift;
        const SunView sun = SunView::Around(*camera, camera->projection(), ambience);
        // The line through the middle of the view passes through the middle of the sun's.
        float nearest = kInfinity;
        // The two middles meet at a single depth that is not known beforehand, so the line is
        // sampled finely and the smallest distance counts.
        for (float depth = camera->nearClip; depth < ambience.shadowDistance; depth += 0.05f) {
            const Vec4 seen = sun.toClip * Vec4(camera->ViewportToWorld({0.5f, 0.5f, depth}), 1);
            nearest = std::min(nearest, Length(Vec2(seen)));
        }
        EXPECT_LT(nearest, 0.01f) << shift.x;
    }
}

TEST_F(DrawingTest, SeeThroughThingsBlendFromFarToNearAndSolidsHideThem) {
    // Placed before the green cube behind it, so drawing in order of placement would give another
    // colour. From far to near, green leaves (0, 0.5, 0), red makes it (0.5, 0.25, 0) and the
    // additive blue gives (0.5, 0.25, 1).
    PlaceCube({0, 0, 0}, Unlit(kRed.WithAlpha(0.5f)));
    PlaceCube({0, 0, 3}, Unlit(kGreen.WithAlpha(0.5f)));
    PlaceCube({0, 0, -3}, {.shading = Shading::Unlit, .blending = Blending::Additive, .color = kBlue});
    EXPECT_THAT(PixelAt(), Shows(Color{0.5f, 0.25f, 1}));

    PlaceCube({0, 0, -6}, Unlit(kGreen));
    EXPECT_THAT(PixelAt(), Shows(kGreen));
}

TEST_F(DrawingTest, AnOutlineShowsOnlyWhereSomethingHidesIt) {
    PlaceCube({-2, 0, -3}, Unlit(kGreen));
    Surface outline = Unlit(kRed.WithAlpha(0.5f));
    outline.showsOnlyBehind = true;
    // The bar is 8 units wide but only 1 high, covering rows 28 to 36. Row 26 is therefore still
    // on the green cube but below the bar.
    PlaceCube({0, 0, 0}, outline)->object().SetLocalScale({4, 0.5f, 1});
    EXPECT_THAT(PixelAt(16), Shows(Color{0.5f, 0.5f, 0})) << "behind the green cube";
    EXPECT_THAT(PixelAt(48), Shows(kBlack)) << "in the open";
    EXPECT_THAT(PixelAt(16, 26), Shows(kGreen)) << "the cube, where nothing is behind it";
}

TEST_F(DrawingTest, AFlashShowsOnlyOnTheRendererThatWroteIt) {
    const auto flashed = PlaceCube({-2, 0, 0}, {.color = kBlack, .rimColor = kClear});
    const auto other = PlaceCube({2, 0, 0}, {});
    // Both renderers now share one material asset, so the flash stays on one only if writing makes
    // a copy.
    other->SetMaterial(flashed->sharedMaterial());

    flashed->material()->SetColor("_FlashColor", kRed);
    // The copy is made once; later calls return the same one, so earlier writes are kept.
    EXPECT_EQ(flashed->material(), flashed->material());
    EXPECT_THAT(PixelAt(16), Shows(kRed));
    EXPECT_THAT(PixelAt(48), Shows(kBlack));

    EXPECT_FALSE(flashed->material()->HasProperty("_Blend"));
    // The property exists as a colour, but writing a number to it is reported as an unknown
    // property and does not throw.
    flashed->material()->SetFloat("_Color", 1);
    ExpectError("no property _Color");
}

TEST_F(DrawingTest, WritingThroughTheMaterialListChangesOnlyThatRenderersOwnCopies) {
    const auto red = PlaceCube({-2, 0, 0}, Unlit(kRed));
    const auto blue = PlaceCube({2, 0, 0}, Unlit(kBlue));
    const auto both = PlaceCube({0, 2, 0}, {});
    both->SetMaterials({red->sharedMaterial(), blue->sharedMaterial()});

    // Reading the list replaces both shared materials with copies that belong to this renderer, in
    // the same order.
    const MaterialList own = both->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0]->color, kRed) << "the first, then the overlay";
    EXPECT_EQ(own[1]->color, kBlue);
    for (const Asset<Material>& material : own) material->color = kGreen;

    EXPECT_EQ(both->sharedMaterials(), own.ToVector()) << "the list is the renderer's own, read in place";
    EXPECT_EQ(both->materials().ToVector(), own.ToVector()) << "copied only once";
    EXPECT_THAT(PixelAt(16), Shows(kRed)) << "the cubes it copied from look as they did";
    EXPECT_THAT(PixelAt(48), Shows(kBlue));
}

TEST_F(DrawingTest, TexturesCrossfadeFollowTheirPixelsAndMayBeDestroyed) {
    const auto first = Plain(kRed);
    const auto material = PlaceCube({}, {.shading = Shading::Crossfade, .texture = first})->material();
    material->SetTexture("_Texture2", Plain(kBlue));
    material->SetFloat("_Blend", 0.5f);
    EXPECT_THAT(PixelAt(), Shows(Color{0.5f, 0, 0.5f}));

    // At 0 only the first texture shows, so the pixels below follow what is pasted into it.
    material->blend = 0;
    // Replaces the upper of the two rows. The cube covers rows 24 to 40, so row 38 shows the new
    // green and row 26 the old red.
    first->Paste(Bitmap::Filled(2, 1, Color32::From(kGreen)), 0, 1);
    EXPECT_THAT(PixelAt(32, 38), Shows(kGreen));
    EXPECT_THAT(PixelAt(32, 26), Shows(kRed));

    first->Destroy();
    // A material whose texture is gone draws as plain white and does not fail.
    EXPECT_THAT(PixelAt(), Shows(kWhite));
}

TEST_F(DrawingTest, DeepThingsDissolveIntoTheBackdrop) {
    camera->clear = CameraClear::Backdrop;
    Place<Atmosphere>({}, [](Atmosphere& air) {
        air.backdropBottom = air.backdropMiddle = kBlue;
        air.pitDepth = 1;
    });
    // The column fills the full height of the view. Row 30 is y = -0.25, barely below zero, while
    // row 8 is y = -3, well past the pit depth of 1, where the column cannot be told from the
    // backdrop beside it.
    PlaceCube({}, Unlit(kRed))->object().SetLocalScale({1, 4, 1});
    EXPECT_THAT(PixelAt(32, 30), Shows(kRed));
    EXPECT_THAT(PixelAt(32, 8), Shows(kBlue));
    EXPECT_THAT(PixelAt(4, 8), Shows(kBlue));
}

TEST_F(DrawingTest, ACameraWithATargetFeedsTheOverlay) {
    PlaceCube({}, Unlit(kRed))->object().SetLayer(3);
    // The main camera skips the cube's layer, so any red on the screen must have come through the
    // target texture.
    camera->visibleLayers = ~LayerMask::Of(3);
    const auto target = MakeAsset<Texture>(16, 16);
    Place<Camera>({0, 0, -2})->target = target;
    Graphics::OverlayDrawEvent().Subscribe([&](DrawList& list) {
        // The triangle covers the lower left corner up to x + y = 20: pixel (5, 5) is inside, the
        // middle of the screen is not.
        const FlatVertex corners[] = {{{0, 0, 0}, {0, 0}}, {{20, 0, 0}, {1, 0}}, {{0, 20, 0}, {0, 1}}};
        list.AddTriangles(target, corners, std::array{0u, 1u, 2u});
    });

    // A camera that draws into a texture does not take over as the main one.
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_THAT(PixelAt(5, 5), Shows(kRed));
    EXPECT_THAT(PixelAt(), Shows(kBlack));
}

TEST_F(DrawingTest, APhotographKeepsWhatIsClearThroughAPng) {
    camera->clearColor = kClear;
    PlaceCube({0, 2, 0}, Unlit(kGreen.WithAlpha(0.5f)));
    const std::string png = camera->Photograph(32, 16).EncodePng();
    const Bitmap photo = Texture::Decode(png)->bitmap();
    // Sixteen rows for 8 units make 2 pixels per unit, so the cube at y = 2 is centred on row 8 +
    // 4 = 12, and row 4 is empty.
    EXPECT_THAT(photo.at(16, 12), Shows(kGreen.WithAlpha(0.5f)));
    EXPECT_THAT(photo.at(16, 4), Shows(kClear));

    for (const std::string& damaged : {png.substr(0, png.size() / 2), std::string("<html>"), std::string()}) {
        // Bytes that cannot be decoded still give a usable texture, 8 pixels wide, so callers need
        // not handle a null or an exception.
        EXPECT_EQ(Texture::Decode(damaged)->width(), 8);
    }
}

TEST_F(DrawingTest, EqualSurfacesShareADrawCallAndWhatIsOutOfViewCostsNothing) {
    // Each cube has a separate material, so draws can be joined only by comparing what the
    // materials contain.
    for (int i = 0; i < 50; ++i) PlaceCube({0, 0, float(i)}, Unlit(i % 2 ? kRed : kBlue))->material();
    PlaceCube({20, 0, 0}, Unlit(kGreen));
    for (const float additive : {0.f, 1.f}) {
        Place<ParticleSystem>({}, [&](ParticleSystem& sparks) {
            sparks.burst = 10;
            sparks.additive = additive;
        });
    }
    // The bursts are emitted during a step; without it there would be no particles to count.
    Step();
    EXPECT_EQ(Graphics::MeasureFrame().drawCalls, 3);
    // 50 cubes of 12 triangles and 2 bursts of 10 particles with 2 each make 640. The green cube
    // out of view adds none.
    EXPECT_EQ(Graphics::MeasureFrame().triangles, 50 * 12 + 20 * 2);
}

TEST_F(DrawingTest, VisibilityFollowsPartsAndLinePointsWithoutDrawing) {
    const auto model = PlaceCube({20, 0, 0}, {});
    const auto probe = model->object().Add<VisibilityProbe>();
    // The calls must arrive even though the component is disabled.
    probe->SetEnabled(false);
    const auto arm = SceneObject::Create("Arm", model->object());
    model->parts.push_back({arm, cubeMesh});
    const auto laser = Place<LineRenderer>({20, 0, 0});
    // The points are world positions: the line starts out of view at x = 20 and reaches the screen
    // once its second point is the origin, although its object stays put.
    laser->points = {{20, 0, 0}, {10, 0, 0}};
    Step();
    EXPECT_FALSE(model->isVisible() || laser->isVisible());

    // Only the arm comes into view; the model's own place stays at x = 20, so its bounds must
    // include its parts.
    arm->SetPosition({});
    laser->points[1] = {};
    Step(2);
    EXPECT_TRUE(model->isVisible() && laser->isVisible());

    arm->SetActive(false);
    laser->SetEnabled(false);
    Step();
    EXPECT_FALSE(model->isVisible() || laser->isVisible());
    // One call per change, and none for having started out of view.
    EXPECT_EQ(probe->calls, "+-");
}

TEST_F(DrawingTest, WithoutADriverTheErrorSaysWhatIsNeeded) {
    // Points SDL at a file that is no driver library, so creating the context fails.
    setenv("SDL_VIDEO_EGL_DRIVER", "/dev/null", true);
    setenv("SDL_VIDEO_GL_DRIVER", "/dev/null", true);
    EXPECT_THAT(Graphics::CaptureScreen, testing::ThrowsMessage<GraphicsError>(testing::HasSubstr("OpenGL ES 3.0")));
    // The setting is for the whole process, so it must go before the next capture, which then
    // succeeds: a failed start is not remembered.
    unsetenv("SDL_VIDEO_EGL_DRIVER");
    unsetenv("SDL_VIDEO_GL_DRIVER");
    EXPECT_THAT(PixelAt(), Shows(kBlack));
}

TEST(BitmapTest, CompressedBlocksPickBetweenTheirTwoColours) {
    // The lower two rows of every block take opaque red, the upper two opaque blue.
    std::string blocks;
    // The length is given because the literal begins with a zero byte, where a plain C string
    // would end.
    for (int i = 0; i < 4; ++i) blocks += std::string("\x00\x00\xFF\xFF\x00\xFC\x1F\x80", 8);
    const Bitmap bitmap = Bitmap::DecodePvrtc(blocks, 8, 8).value();
    EXPECT_THAT(bitmap.at(5, 1), Shows(kRed));
    EXPECT_THAT(bitmap.at(0, 6), Shows(kBlue));
    // Four blocks of 8 bytes cover 8 by 8 pixels; 16 by 8 would need 64 bytes, so no bitmap is
    // returned.
    EXPECT_FALSE(Bitmap::DecodePvrtc(blocks, 16, 8));
}

}  // namespace
}  // namespace kova
