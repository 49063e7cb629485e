/*
 * Draws UI graphics and text, captures the screen and checks the colours of its pixels; layout and
 * markup are asked of `Label` and `TextLayout` directly, with no picture. The fixture adds a
 * camera that clears to a colour, and `AddRed` paints in pure red so that graphics stand out from
 * that background. A capture comes after all setup, since it shows the scene as it is at that
 * moment.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text3D.h"

namespace kova {
namespace {

using ::testing::ElementsAre;

constexpr Color kRed{1, 0, 0, 1};

// Both bounds are inclusive. Green must stay under 8, so white or grey pixels don't count as red;
// blue is not looked at.
int CountRed(const Bitmap& picture, int least, int most) {
    return int(
        std::ranges::count_if(picture.pixels, [=](Color32 c) { return c.r >= least && c.r <= most && c.g < 8; }));
}

class PaintTest : public CanvasTest {
public:
    PaintTest() { Place<Camera>({0, 0, -10})->clear = CameraClear::Color; }

    template <class T>
    Ref<T> AddRed(Rect area, Ref<SceneObject> parent = {}) {
        const Ref<T> graphic = Add<T>(area, parent);
        graphic->SetColor(kRed);
        return graphic;
    }
};

TEST_F(PaintTest, FillsClipsAndFadesShowOnTheScreen) {
    const auto pie = AddRed<Image>({0, 0, 100, 100});
    pie->fill = ImageFill::Clockwise;
    pie->SetFillAmount(0.75f);
    // The strip ends at 100 + 0.3 * 100 = 130, so x = 125 is painted and x = 135 is not.
    AddRed<Image>({100, 0, 100, 100})->SetFillAmount(0.3f);
    const auto disc = Add<ClipArea>({200, 0, 100, 100});
    // Half the side as radius makes the area a circle: (205, 5) is about 64 from its centre and is
    // cut away. The image inside runs on to x = 400, so (320, 50) shows that the area's edge cuts
    // too.
    disc->radius = 50;
    disc->object().Add<CanvasGroup>()->SetAlpha(0.5f);
    AddRed<Image>({0, 0, 200, 100}, disc->object());
    AddRed<Image>({400, 0, 100, 100})->radius = 40;

    const Bitmap screen = Graphics::CaptureScreen();
    const std::tuple<int, int, int> reds[] = {{75, 75, 255}, {25, 25, 255},  {25, 75, 0}, {125, 50, 255},
                                              {135, 50, 0},  {250, 50, 128}, {205, 5, 0}, {320, 50, 0},
                                              {404, 4, 0},   {401, 50, 255}};
    for (const auto& [x, y, red] : reds) EXPECT_NEAR(screen.at(x, y).r, red, 2) << x << ", " << y;
}

TEST_F(PaintTest, TextGetsSharperOnALargerScreen) {
    AddRed<Label>({0, 0, 300, 100})->SetText("<b>HOLD</b>");
    Screen::SetSize(3840, 2160);
    Step();

    // Magnified glyphs would be mostly soft edge.
    const Bitmap text = Graphics::CaptureScreen().Cropped(0, 0, 900, 300);
    EXPECT_GT(CountRed(text, 240, 255), 4 * CountRed(text, 15, 239));
    // A handful of crisp pixels could satisfy the ratio alone, so there must also be plenty of
    // them.
    EXPECT_GT(CountRed(text, 240, 255), 2000);
}

TEST_F(PaintTest, LabelWrapsAtBlanksThenShrinksRatherThanSplitAWord) {
    const auto label = Add<Label>({0, 0, 150, 200});
    label->SetText("Acción <b>rápida</b> ya\nfin");
    // Blanks, tags and the line break stay in the lines, which joined together give the text back.
    EXPECT_THAT(label->lines(), ElementsAre("Acción <b>", "rápida</b> ya\n", "fin"));
    EXPECT_EQ(label->shownSize(), label->size);

    label->SetText("Configuraciones");
    EXPECT_EQ(label->lines().size(), 1);
    EXPECT_LT(label->shownSize(), label->size);
    EXPECT_FALSE(label->overflows());

    label->uiRect().SetSize({30, 10});
    EXPECT_EQ(label->shownSize(), label->minSize);
    EXPECT_TRUE(label->overflows());
}

// A word of one letter goes on to the next line with the word after it, unless it is all that its line would hold.
TEST_F(PaintTest, ALoneLetterIsKeptWithTheWordAfterIt) {
    const auto label = Add<Label>({0, 0, 100, 200});
    // Makes the label one unit wider than `firstLine`, so that this much fits and the following
    // word does not. A lone letter at the end of `firstLine` then moves down by the rule, not for
    // want of room.
    const auto wrappedJustAfter = [&](std::string_view text, std::string_view firstLine) {
        label->uiRect().SetSize({TextLayout(firstLine, {.size = label->size}).size().x + 1, 200});
        label->SetText(text);
        return label->lines();
    };
    EXPECT_THAT(wrappedJustAfter("Health Pack x 2", "Health Pack x"), ElementsAre("Health Pack ", "x 2"));
    EXPECT_THAT(wrappedJustAfter("Health Pack  x  2", "Health Pack  x"), ElementsAre("Health Pack  ", "x  2"));
    EXPECT_THAT(wrappedJustAfter("x 2", "x"), ElementsAre("x ", "2"));
    // A lone colon is no letter, so it stays where it fits.
    EXPECT_THAT(wrappedJustAfter("Event End in : 5 Days", "Event End in :"), ElementsAre("Event End in : ", "5 Days"));
    EXPECT_EQ(label->shownSize(), label->size);
}

TEST_F(PaintTest, OnlyWellFormedTagsAreMarkup) {
    // A tag goes when it is known and its value can be read. A blank after the bracket, a size
    // that is no number, or a closing tag with nothing open leaves it as plain text.
    const std::pair<const char*, const char*> cases[] = {
        {"<size=30>Obtained</size>\n<color=#FF0000><b>x</b></color>", "Obtained\nx"},
        {"a < b <i>c", "a < b c"},
        {"<size=big>1</b> <", "<size=big>1</b> <"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(TextLayout::WithoutTags(text), plain);
    EXPECT_GT(TextLayout("<size=56>A</size>", {}).size().x, 1.9f * TextLayout("A", {}).size().x);
}

TEST_F(PaintTest, TextInTheSceneIsDrawnWithinItsBounds) {
    const auto text = Place<Text3D>({2, 1, 0});
    text->SetText("GO");
    text->SetColor(kRed);
    Step();

    const Bitmap screen = Graphics::CaptureScreen();
    const Vec2 min = Camera::main()->WorldToScreen(text->bounds().min());
    const Vec2 size = Vec2(Camera::main()->WorldToScreen(text->bounds().max())) - min;
    const int inside = CountRed(screen.Cropped(int(min.x), int(min.y), int(size.x), int(size.y)), 200, 255);
    EXPECT_GT(inside, 200);
    // Equal counts mean that no red pixel lies outside the projected bounds; the check before
    // rules out two empty counts.
    EXPECT_EQ(inside, CountRed(screen, 200, 255));
}

}  // namespace
}  // namespace kova
