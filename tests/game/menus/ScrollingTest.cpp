/*
 * Checks a carousel of cells, the pager that sits on the same object and a scrolling background.
 * The carousel tests turn, drag or change the cells and then ask which one is in view, worked out
 * from how far the strip has moved. The background needs no carousel and is checked by its
 * position.
 */
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"
#include "game/ui/scrolling/CustomScrollSnap.h"
#include "game/ui/scrolling/CustomSideScrollRect.h"
#include "game/ui/scrolling/ScrollingBackground.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

/// Three cells, A, B and C, each 1000 wide.
class ScrollingTest : public EngineTest {
public:
    // Gives the snap time to finish, then turns the strip's offset into a child index: at x =
    // -2000 that is 2, cell C.
    std::string CellInView() {
        RunFor(0.3s);
        return cells->object().children().at(RoundToInt(-cells->anchoredPosition().x / 1000))->name();
    }

    // The strip is moved by hand, as the finger would have dragged it. The pointer then reports
    // the whole distance as its position and the speed of the last frame as its delta, so length
    // and speed can be tested apart.
    void DragLeft(float distance, float perFrame) {
        cells->SetAnchoredPosition(cells->anchoredPosition() - Vec2(distance, 0));
        const Pointer finger{.position = {-distance, 0}, .delta = {-perFrame, 0}};
        carousel->OnDrag(finger);
        carousel->OnDragEnd(finger);
    }

    // This must stay declared above cells, whose initial value is looked up through it.
    const Ref<CustomScrollSnap> carousel = Place("Tests/Carousel")->GetInChildren<CustomScrollSnap>();
    const Ref<UIRect> cells = carousel->object().FindChild("Cells")->Get<UIRect>();
};

TEST_F(ScrollingTest, CarouselTurnsForALongOrAFastDragAndStopsAtItsEnd) {
    Step();
    // Each drag starts from where the last one ended. 30 at a slow 5 a frame falls back to A and
    // 60 turns the page, while at 20 a frame a mere 10 is enough. The last drag finds no cell
    // after C.
    for (const auto& [distance, perFrame, cell] :
         {std::tuple(30, 5, "A"), {60, 5, "B"}, {10, 20, "C"}, {300, 20, "C"}}) {
        DragLeft(distance, perFrame);
        EXPECT_EQ(CellInView(), cell) << distance;
    }
}

TEST_F(ScrollingTest, WrappingCarouselGoesRoundBothWays) {
    carousel->wrapAround = true;
    carousel->SnapToPrev();
    EXPECT_EQ(CellInView(), "C");
    EXPECT_EQ(carousel->CurrentIndex(), 2);

    for (const char* cell : {"A", "B", "C", "A"}) {
        carousel->SnapToNext();
        EXPECT_EQ(CellInView(), cell);
    }
    EXPECT_EQ(carousel->CurrentIndex(), 0);
}

TEST_F(ScrollingTest, CellsComeAndGoWithoutMovingTheOneInView) {
    carousel->MoveToIndex(1);
    carousel->UnshiftLayoutElement(*Place("Tests/Cell")->Get<LayoutElement>());
    EXPECT_EQ(CellInView(), "B");
    // One cell more makes four of 1000 each. The two removals below leave 2000, and B is in view
    // throughout.
    EXPECT_EQ(cells->size().x, 4000);

    carousel->ShiftLayoutElement();
    carousel->PopLayoutElement();
    carousel->MoveToIndex(-1);
    EXPECT_EQ(CellInView(), "B");
    EXPECT_EQ(cells->size().x, 2000);
}

TEST_F(ScrollingTest, PagerStopsAtItsLastChildAndSaysWhenItHasNone) {
    const Ref<CustomSideScrollRect> pager = carousel->Get<CustomSideScrollRect>();
    pager->InitializeVariables();
    EXPECT_FALSE(pager->m_previousButton->interactable());
    // Two presses reach C, and the other two must change nothing.
    for (int i = 0; i < 4; ++i) pager->Next();
    EXPECT_EQ(CellInView(), "C");
    EXPECT_FALSE(pager->m_nextButton->interactable());

    // Children that are switched off do not count, so the second initialization finds an empty
    // pager and reports it through the callback.
    for (const auto& cell : cells->object().children()) cell->SetActive(false);
    bool wasTold = false;
    pager->InitializeVariables([&] { wasTold = true; });
    EXPECT_TRUE(wasTold && pager->m_emptyContent->isActive());
    EXPECT_FALSE(pager->m_nextButton->object().isActive());
}

TEST_F(ScrollingTest, BackgroundScrollsOnItsOwnAxisUpToItsLimit) {
    const auto scroller = Place<ScrollingBackground>({5, 5, 5}, [](ScrollingBackground& self) {
        self.background = self.object();
        self.scrollHorizontally = self.flipScrollMovement = true;
        self.horizontalEdgeLimit = self.verticalEdgeLimit = 0.2f;
    });
    Step();
    // Both axes are fed, but only x may move. It goes down because the movement is flipped, and
    // stops 0.2 from its start, at 4.8.
    for (int frame = 0; frame < 60; ++frame) scroller->UpdateBackground(1, 1);
    EXPECT_THAT(scroller->position(), IsNear({4.8f, 5, 5}));
}

}  // namespace
}  // namespace kova
