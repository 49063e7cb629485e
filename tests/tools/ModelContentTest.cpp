/*
 * Loads the test models, pictures and shipped effects through the engine and checks what the
 * content build made of them. Models are examined both as placed objects and as the meshes stored
 * under their part paths.
 */
#include "engine/io/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

class ModelContentTest : public EngineTest {
protected:
    static const Mesh& MeshAt(std::string_view path) { return *Resources::Load<Mesh>(path); }
};

// The left hand must lie clearly off the middle, or the mirror check would also pass with both
// hands at x 0.
TEST_F(ModelContentTest, MirroredPartsAreNamedAndPlacedForTheOtherSide) {
    const auto toy = Place("Tests/Toy");
    const Vec3 left = toy->FindChild("Body/ArmL/HandL")->position();
    EXPECT_LT(left.x, -0.3f);
    EXPECT_THAT(toy->FindChild("Body/ArmR/HandR")->position(), IsNear({-left.x, left.y, left.z}));

    const auto renderers = toy->GetAllInChildren<MeshRenderer>();
    // An assertion, not an expectation, because the next lines index the first renderer.
    ASSERT_EQ(renderers.size(), 1);
    EXPECT_EQ(renderers[0]->parts.size(), 8);
    EXPECT_NEAR(renderers[0]->bounds().min().y, 0, 0.001f);
}

// The base model is checked beside the derived one, so a recolouring that leaked back into it
// would show. The right hand must gain vertices over the same part of the base.
TEST_F(ModelContentTest, AModelRecoloursAndAddsToTheOneItUses) {
    EXPECT_EQ(MeshAt("Tests/RedToy/Body").geometry().vertices[0].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(MeshAt("Tests/Toy/Body").geometry().vertices[0].color, Color32::From(Color::Hex(0x2F6BE0)));
    EXPECT_GT(MeshAt("Tests/RedToy/Body/ArmR/HandR").vertexCount(), MeshAt("Tests/Toy/Body/ArmR/HandR").vertexCount());

    // The lamp has a renderer of its own, apart from the body's merged parts.
    const auto lamp = Place("Tests/RedToy")->FindChild("Body/Head/Lamp")->Get<MeshRenderer>();
    EXPECT_EQ(lamp->sharedMaterial()->name(), "GlowOrange");
}

TEST_F(ModelContentTest, PicturesAreUprightAndSizedInLayoutUnits) {
    const Asset<Sprite> swatch = Resources::Load<Sprite>("Tests/Swatch");
    EXPECT_EQ(swatch->size(), Vec2(40, 20));
    EXPECT_EQ(swatch->border, Vec4(6));
    const Bitmap& pixels = swatch->texture->bitmap();
    // Row 38 lies beyond the sprite's height of 20 units, so the bitmap holds more pixels than the
    // layout size. Different colours near the two ends of a column reveal a flipped picture.
    EXPECT_GT(pixels.at(10, 38).r, 220);
    EXPECT_GT(pixels.at(10, 1).b, 220);
    EXPECT_EQ(pixels.at(60, 20).a, 0);

    const Bitmap& portrait = Resources::Load<Texture>("Tests/ToyPortrait")->bitmap();
    EXPECT_EQ(portrait.at(64, 40).a, 255);
    EXPECT_EQ(portrait.at(2, 125).a, 0);
}

TEST_F(ModelContentTest, EveryOneShotEffectCleansUpAfterItself) {
    for (const char* name : {"Hit", "Shockwave", "Dust", "Break", "Explosion", "Sparkle", "Warp", "Confetti"}) {
        const auto effect = Place(fmt::format("Effects/{}", name));
        RunFor(0.2s);
        // The handle turns false once its object is destroyed. Checking it after 0.2 s keeps an
        // effect that vanishes at once from passing as one that cleans up.
        EXPECT_TRUE(effect) << name;
        EXPECT_TRUE(RunUntil([&] { return !effect; }, 3s)) << name;
    }
}

}  // namespace
}  // namespace kova
