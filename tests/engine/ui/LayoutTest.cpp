/*
 * Lays out rectangles under anchors, rows, columns, grids and pages, and compares where they end
 * up with positions worked out by hand. A test changes something, steps a frame so that the layout
 * runs, and reads the result through OnScreen. Others count arrangements to show that unchanged
 * parts are left alone. The largest test makes the same change to a list already laid out and to a
 * fresh one, and expects equal rectangles from both.
 */
#include "engine/ui/Layout.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace kova {
namespace {

using LayoutTest = CanvasTest;

// By taking part in the layout, this element gets a call whenever its object is arranged, which
// makes the work of a layout countable.
struct ArrangementCounter : UIElement {
    bool arranges() const override { return true; }
    void Arrange(int) override { ++count; }
    int count = 0;
};
KOVA_PLAIN_TYPE(ArrangementCounter, UIElement);

TEST_F(LayoutTest, AnchorsHoldOnScreensOfAnyShape) {
    const auto corner =
        AddChild(canvas->object(), {{"anchor", "TopRight"}, {"at", Pair(-20, -10)}, {"size", Pair(100, 50)}});
    const auto bar = AddChild(canvas->object(), {{"anchor", "BottomEdge"}, {"size", Pair(0, 80)}, {"margin", 40}});

    // The canvas scales by the smaller of width / 1280 and height / 720. At 3360 x 1440 that is 2,
    // so the canvas is 1680 units wide and the corner's left edge is at (1680 - 20 - 100) × 2 =
    // 3120. At 640 x 480 it is 0.5, for a canvas of 1280 x 960 units.
    const std::tuple<Vec2, Rect, Rect> cases[] = {
        {{1280, 720}, {1160, 660, 100, 50}, {40, 0, 1200, 80}},
        {{3360, 1440}, {3120, 1320, 200, 100}, {80, 0, 3200, 160}},
        {{640, 480}, {580, 450, 50, 25}, {20, 0, 600, 40}},
    };
    for (const auto& [screen, cornerArea, barArea] : cases) {
        Screen::SetSize(int(screen.x), int(screen.y));
        Step();
        EXPECT_EQ(OnScreen(*corner), cornerArea);
        EXPECT_EQ(OnScreen(*bar), barArea);
    }
}

TEST_F(LayoutTest, MovingTheObjectMovesTheAnchoredPositionForGood) {
    const auto rect = AddChild(canvas->object(), {{"anchor", "Right"}, {"size", Pair(100, 100)}});
    rect->object().Move({-30, 5, 0});
    Screen::SetSize(1680, 720);
    Step();

    EXPECT_EQ(rect->anchoredPosition(), Vec2(-30, 5));
    // The offset still counts from the middle of the right edge after the resize: 1680 - 30 - 100
    // = 1550 across, and 360 + 5 - 50 = 315 up.
    EXPECT_EQ(OnScreen(*rect), Rect(1550, 315, 100, 100));
}

TEST_F(LayoutTest, ReparentingKeepsTheAnchoringOrThePlace) {
    const auto panel = AddRect({200, 100, 400, 300});
    const auto rect = AddChild(canvas->object(), {{"anchor", "TopLeft"}, {"size", Pair(50, 50)}});

    // Keeping the local pose keeps the anchoring, so the rectangle jumps to the panel's top left
    // corner, at 400 - 50 = 350. The move back keeps the place instead.
    rect->object().SetParent(panel, KeepPose::Local);
    EXPECT_EQ(OnScreen(*rect), Rect(200, 350, 50, 50));
    rect->object().SetParent(canvas->object(), KeepPose::World);
    EXPECT_EQ(OnScreen(*rect), Rect(200, 350, 50, 50));

    Screen::SetSize(2560, 1440);
    const auto popup = Place<Canvas>();
    // Lets the popup be laid out as a screen canvas of its own first, so that moving it into the
    // panel has a size and scale to replace.
    Step();
    popup->object().SetParent(panel, KeepPose::Local);
    EXPECT_EQ(OnScreen(*popup), OnScreen(*panel->Get<UIRect>()));
}

TEST_F(LayoutTest, CameraCanvasFillsTheViewWhereverTheCameraGoes) {
    const auto rect = AddRect({100, 200, 50, 50})->Get<UIRect>();
    canvas->mode = CanvasMode::Camera;
    canvas->camera = Place<Camera>({3, 8, -5});
    canvas->camera->object().SetEulerAngles({40, 70, 0});
    Step();

    EXPECT_LT(Distance(rect->screenCenter(), Vec2(125, 225)), 0.1f);
    // The rectangle's left edge is at 100, so points two pixels to either side of it tell inside
    // from outside.
    EXPECT_TRUE(rect->ContainsScreenPoint({102, 202}));
    EXPECT_FALSE(rect->ContainsScreenPoint({98, 202}));
}

TEST_F(LayoutTest, RowSharesSpareRoomAndClosesGaps) {
    const auto row = Add<LayoutGroup>({0, 0, 500, 100});
    row->flow = Flow::Row;
    row->spacing = 10;
    const auto icon = AddChild(row->object(), {{"size", Pair(60, 60)}});
    const auto body = AddChild(row->object(), {});
    const auto badge = AddChild(row->object(), {{"size", Pair(30, 20)}});
    Step();
    EXPECT_EQ(OnScreen(*icon), Rect(0, 20, 60, 60));
    // The body, which has no size of its own, takes what is left: 500 - 60 - 30 less two gaps of
    // 10 is 390.
    EXPECT_EQ(OnScreen(*body), Rect(70, 0, 390, 100));
    EXPECT_EQ(OnScreen(*badge), Rect(470, 40, 30, 20));

    icon->object().SetActive(false);
    badge->object().SetSiblingIndex(0);
    Step();
    // The hidden icon gives up its gap as well as its width: the badge now comes first, and 30 +
    // 10 leaves 460.
    EXPECT_EQ(OnScreen(*body), Rect(40, 0, 460, 100));

    // Left out and taken back, with nothing else asking for a layout.
    const auto element = badge->object().Add<LayoutElement>();
    Step();
    element->SetIgnored(true);
    Step();
    EXPECT_EQ(OnScreen(*body), Rect(0, 0, 500, 100));
    element->SetIgnored(false);
    Step();
    EXPECT_EQ(OnScreen(*body), Rect(40, 0, 460, 100));
}

TEST_F(LayoutTest, TightRowSqueezesItsCaptionUntilThereIsRoomAgain) {
    const auto row = Add<LayoutGroup>({0, 0, 150, 30});
    row->flow = Flow::Row;
    AddChild(row->object(), {{"size", Pair(30, 30)}});
    const auto label = AddChild(row->object(), {{"anchor", "Upright"}})->object().Add<Label>();
    // The fitter asks for the caption's full width, which the row can't grant: only 150 - 30 = 120
    // is left, so the text must shrink.
    label->object().Add<SizeFitter>()->width = true;
    label->SetText("Más adelante");
    Step();
    EXPECT_EQ(OnScreen(*label), Rect(30, 0, 120, 30));
    EXPECT_LT(label->shownSize(), label->size);

    row->uiRect().SetWidth(400);
    Step();
    // The full size must come back, so shrinking may not overwrite the size that was asked for.
    EXPECT_EQ(label->shownSize(), label->size);
}

TEST_F(LayoutTest, GridWrapsAndItsFitterFollowsWhatIsDestroyed) {
    const auto grid = Add<LayoutGroup>({0, 0, 330, 0});
    grid->flow = Flow::Grid;
    grid->spacing = 10;
    grid->object().Add<SizeFitter>()->height = true;
    for (int i = 0; i < 4; ++i) AddChild(grid->object(), {{"size", Pair(100, 50)}});
    Step();
    // Three cells and two gaps take 320 of the 330, so the fourth cell wraps: 50 + 10 + 50 = 110.
    EXPECT_EQ(grid->uiRect().size().y, 110);
    // The 10 units to spare are split between both sides, hence 5. The grid was made with no
    // height at y 0 and grows both ways from there, so its lower row begins at -55.
    EXPECT_EQ(OnScreen(*grid->object().children()[3]->Get<UIRect>()), Rect(5, -55, 100, 50));

    grid->object().children()[0]->Destroy();
    Step(2);
    // The three cells left fit in one row.
    EXPECT_EQ(grid->uiRect().size().y, 50);
}

TEST_F(LayoutTest, ColumnGrowsWithWrappedTextAndOtherwiseRests) {
    const auto column = Add<LayoutGroup>({0, 0, 200, 0});
    column->object().Add<SizeFitter>()->height = true;
    const auto counter = column->object().Add<ArrangementCounter>();
    const auto label = AddChild(column->object(), {{"anchor", "TopEdge"}})->object().Add<Label>();
    label->object().Add<SizeFitter>()->height = true;
    label->SetText("One");
    Step();
    const float oneLine = column->uiRect().size().y;

    // The first layout has been counted by now; from here on the count shows only what the move
    // and the unchanged text bring about.
    counter->count = 0;
    column->object().Move({10, 0, 0});
    label->SetText("One");
    Step(5);
    EXPECT_EQ(counter->count, 0);

    label->SetText("Wrapped around repeatedly");
    Step();
    // The height may be off by 3 units, as three lines need not be exactly three times as tall as
    // one.
    EXPECT_NEAR(column->uiRect().size().y, 3 * oneLine, 3);
    // The column grew to hold the text, so there was no need to shrink it.
    EXPECT_EQ(label->shownSize(), label->size);
}

TEST_F(LayoutTest, AnObjectsRectangleIsFoundAsItComesAndGoes) {
    const auto panel = AddRect({0, 0, 400, 300});
    const auto child = SceneObject::Create("Child", panel);
    EXPECT_FALSE(child->Get<UIRect>());
    EXPECT_EQ(child->GetInParents<UIRect>(), panel->Get<UIRect>());

    const auto own = child->Add<UIRect>();
    EXPECT_EQ(child->Get<UIRect>(), own);
    EXPECT_EQ(child->GetInParents<UIRect>(), own);
    const auto copy = Instantiate(child);
    // The copy must find its own rectangle, not one remembered from the object it was copied from.
    EXPECT_EQ(&copy->Get<UIRect>()->object(), copy.get());

    own->DestroyComponent();
    Step();
    EXPECT_FALSE(child->Get<UIRect>());
    panel->SetActive(false);
    // The search skips the inactive panel and goes on up to the canvas, unless inactive objects
    // are asked for.
    EXPECT_EQ(child->GetInParents<UIRect>(), canvas->Get<UIRect>());
    EXPECT_EQ(child->GetInParents<UIRect>(Inactive::Include), panel->Get<UIRect>());
}

TEST_F(LayoutTest, ARelayoutArrangesOnlyTheRowsThatChanged) {
    const auto column = Add<LayoutGroup>({0, 0, 300, 400});
    std::vector<Ref<ArrangementCounter>> counters;
    for (int i = 0; i < 3; ++i) {
        counters.push_back(AddChild(column->object(), {{"anchor", "TopEdge"}, {"size", Pair(0, 50)}})
                               ->object()
                               .Add<ArrangementCounter>());
    }
    Step();
    // Sets aside the first layout, in which the rows had to be arranged.
    for (const auto& counter : counters) counter->count = 0;

    column->uiRect().RequestLayout();
    Step();
    EXPECT_EQ(counters[0]->count + counters[1]->count + counters[2]->count, 0);

    counters[1]->uiRect().SetHeight(80);
    Step();
    EXPECT_EQ(counters[0]->count, 0);
    EXPECT_GT(counters[1]->count, 0);
    EXPECT_EQ(counters[2]->count, 0);
    // The rows, now 180 high in total, are centred in 400, so the last one begins at 110 instead
    // of 125. It was moved without being arranged again.
    EXPECT_EQ(OnScreen(*counters[2]), Rect(0, 110, 300, 50));
}

/// A column of rows of different heights, one of them a column of its own that fits its rows.
struct TestList {
    explicit TestList(LayoutTest& test) : group(test.Add<LayoutGroup>({100, 600, 400, 0})) {
        group->spacing = 10;
        group->padding = {8, 8, 8, 8};
        group->align = UIAnchor::Top;
        group->object().Add<SizeFitter>()->height = true;
        for (int i = 0; i < 6; ++i) rows.push_back(AddRow(40 + 7 * i));
        // Needed by the changes that leave this row out; they expect to find the element already
        // there.
        rows[3]->object().Add<LayoutElement>();
        rows[5]->object().Add<LayoutGroup>();
        rows[5]->object().Add<SizeFitter>()->height = true;
        for (const int height : {20, 30}) {
            inner.push_back(
                LayoutTest::AddChild(rows[5]->object(), {{"anchor", "TopEdge"}, {"size", Pair(0, height)}}));
        }
        caption = AddRow(0)->object().Add<Label>();
        caption->object().Add<SizeFitter>()->height = true;
        caption->SetText("One");
        // Its bar takes what room the row leaves, which depends on the row's width.
        const auto row = AddRow(30)->object().Add<LayoutGroup>();
        row->flow = Flow::Row;
        LayoutTest::AddChild(row->object(), {{"size", Pair(60, 20)}});
        LayoutTest::AddChild(row->object(), {{"anchor", "Across"}, {"size", Pair(0, 20)}});
    }

    // Leaves the new row out of rows, so the indices that the changes use keep their meaning.
    Ref<UIRect> AddRow(int height) const {
        return LayoutTest::AddChild(group->object(), {{"anchor", "TopEdge"}, {"size", Pair(0, height)}});
    }

    Ref<LayoutGroup> group;
    std::vector<Ref<UIRect>> rows;
    std::vector<Ref<UIRect>> inner;
    Ref<Label> caption;
};

/// Rows that a group no longer places stay wherever they were, which a fresh list never put them.
void ExpectSameRectangles(const SceneObject& object, const SceneObject& fresh, const std::string& path) {
    const Ref<LayoutElement> element = object.Get<LayoutElement>();
    if (!object.isActive() || object.isDoomed() || (element && element->isIgnored())) return;
    if (const Ref<UIRect> rect = object.Get<UIRect>()) {
        EXPECT_EQ(LayoutTest::OnScreen(*rect), LayoutTest::OnScreen(*fresh.Get<UIRect>())) << path;
        // On-screen values are rounded, so size and position are also compared exactly, which
        // catches differences of less than a unit.
        EXPECT_EQ(rect->size(), fresh.Get<UIRect>()->size()) << path;
        EXPECT_EQ(rect->anchoredPosition(), fresh.Get<UIRect>()->anchoredPosition()) << path;
    }
    // Stops here when the counts differ, since the loop would otherwise index past the end of the
    // shorter list.
    ASSERT_EQ(object.children().size(), fresh.children().size()) << path;
    for (std::size_t i = 0; i < object.children().size(); ++i) {
        ExpectSameRectangles(*object.children()[i], *fresh.children()[i], fmt::format("{}/{}", path, i));
    }
}

TEST_F(LayoutTest, ARelayoutPutsEveryRectangleWhereAFreshLayoutWould) {
    const std::pair<const char*, std::function<void(TestList&)>> changes[] = {
        {"a row grows", [](TestList& list) { list.rows[2]->SetHeight(90); }},
        {"a row is moved by hand", [](TestList& list) { list.rows[1]->object().Move({15, -25, 0}); }},
        {"a row is placed from code", [](TestList& list) { list.rows[3]->SetAnchoredPosition({5, 5}); }},
        {"a row stops stretching",
         [](TestList& list) {
             // A row anchored to the top edge takes its width from the list and was made with 0 of
             // its own, so without stretching it must be given one.
             list.rows[4]->SetAnchors(AnchorArea(UIAnchor::Top));
             list.rows[4]->SetWidth(120);
         }},
        {"a row turns about another pivot", [](TestList& list) { list.rows[0]->SetPivot({0.2f, 0.9f}); }},
        {"a row is switched off", [](TestList& list) { list.rows[0]->object().SetActive(false); }},
        {"a row is destroyed", [](TestList& list) { list.rows[2]->object().Destroy(); }},
        {"a row is left out", [](TestList& list) { list.rows[3]->Get<LayoutElement>()->SetIgnored(true); }},
        {"a row is left out by content, as an animation or a reaction sets a field",
         [](TestList& list) {
             const bool ignored = true;
             LayoutElement& element = *list.rows[3]->Get<LayoutElement>();
             // Writes the field through its type description, going round SetIgnored, so the
             // layout must notice the new value by itself. The cast to void* gives the address of
             // the whole object.
             TypeOf<LayoutElement>().FindField("isIgnored")->Assign(dynamic_cast<void*>(&element), &ignored);
         }},
        {"a row comes to fit its text",
         [](TestList& list) {
             list.rows[1]->object().Add<Label>()->SetText("Two");
             list.rows[1]->object().Add<SizeFitter>()->height = true;
         }},
        {"a row is switched off and on again",
         [](TestList& list) {
             // Off and on within one frame, so by the time of the next layout the row is active
             // again and only its passing absence could have left a trace.
             list.rows[2]->object().SetActive(false);
             list.rows[2]->object().SetActive(true);
         }},
        {"a row moves into the nested column",
         [](TestList& list) { list.rows[1]->object().SetParent(list.rows[5]->object(), KeepPose::Local); }},
        {"a row comes in between", [](TestList& list) { list.AddRow(33)->object().SetSiblingIndex(1); }},
        {"a row goes first", [](TestList& list) { list.rows[4]->object().SetSiblingIndex(0); }},
        {"a row of the nested column grows", [](TestList& list) { list.inner[0]->SetHeight(50); }},
        {"a caption wraps",
         [](TestList& list) { list.caption->SetText("Wrapped around and around, so long that it takes a few lines"); }},
        {"the list narrows", [](TestList& list) { list.group->uiRect().SetWidth(300); }},
        {"the list's padding grows", [](TestList& list) { list.group->padding = {30, 8, 30, 8}; }},
    };
    // Each change gets two lists of its own, so nothing carries over from the one before.
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        TestList list(*this);
        Step();
        // Laid out once more, so that the group has kept what it needs of every row.
        list.group->uiRect().RequestLayout();
        Step();

        change(list);
        // Asks for a layout on behalf of changes that may not do so themselves, such as a row
        // moved by hand.
        list.group->uiRect().RequestLayout();
        // Built in the same place as the first list and changed before its first layout, so it has
        // nothing kept from earlier and its screen positions can be compared directly.
        TestList fresh(*this);
        change(fresh);
        // Lays out without stepping a frame, so destroyed rows are still among the children of
        // both lists and the child counts agree.
        UISystem::UpdateLayout();
        ExpectSameRectangles(list.group->object(), fresh.group->object(), "list");

        list.group->object().Destroy();
        fresh.group->object().Destroy();
        Step();
    }
}

TEST_F(LayoutTest, ANestedRowMakesRoomForACaptionThatGrows) {
    const auto outer = Add<LayoutGroup>({0, 0, 400, 50});
    const auto inner = AddChild(outer->object(), {{"size", Pair(300, 50)}})->object().Add<LayoutGroup>();
    inner->flow = Flow::Row;
    const auto label = AddChild(inner->object(), {{"anchor", "Upright"}})->object().Add<Label>();
    label->object().Add<SizeFitter>()->width = true;
    const auto box = AddChild(inner->object(), {{"size", Pair(30, 30)}});
    label->SetText("A");
    Step();
    const Rect before = OnScreen(*box);

    label->SetText("A caption that has grown");
    Step();
    // The row has no spacing, so the box begins exactly where the caption ends, however far that
    // has grown.
    EXPECT_EQ(OnScreen(*label).max().x, OnScreen(*box).x);
    EXPECT_GT(OnScreen(*box).x, before.x);
}

TEST_F(LayoutTest, PagesLayOutTheirRowsAtTheSizeTheViewGivesThem) {
    const auto view = Add<PageView>({0, 0, 400, 300});
    view->content = AddChild(AddChild(view->object(), {})->object(), {});
    // Adds a page with two cells that share its width, and returns the cells. The page's own size
    // of 100 x 100 is meant to give way to the view's.
    const auto addPage = [&] {
        const auto row = AddChild(view->content->object(), {{"size", Pair(100, 100)}})->object().Add<LayoutGroup>();
        row->flow = Flow::Row;
        return std::pair(AddChild(row->object(), {}), AddChild(row->object(), {}));
    };
    const auto first = addPage();
    view->UpdatePages();
    Step();
    // The page is widened to the view's 400, so each cell gets 200; cells laid out at the page's
    // own 100 would be 50 wide.
    EXPECT_EQ(OnScreen(*first.second), Rect(200, 0, 200, 300));

    const auto second = addPage();
    view->UpdatePages();
    Step();
    EXPECT_EQ(OnScreen(*first.second), Rect(200, 0, 200, 300));
    // The second page begins one view width along, and adding it leaves the first page's cells
    // where they were.
    EXPECT_EQ(OnScreen(*second.first), Rect(400, 0, 200, 300));
}

}  // namespace
}  // namespace kova
