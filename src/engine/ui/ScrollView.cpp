/*
 * Scrolls content within its parent rectangle by finger, wheel or code, and builds a view that
 * rests on whole pages upon that. A drag moves the content as its events come in, while `LateTick`
 * measures the speed; once the finger is gone, `Drift` carries the content on and springs it back
 * from beyond an end. Nothing stores the scroll position: `Scrolled` reads it from the rectangles,
 * so code that sets or asks for it brings the layout up to date first. `PageView` replaces the
 * coasting with a spring towards `page_`.
 */
#include "engine/ui/ScrollView.h"

#include "engine/platform/Input.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"

namespace kova {
namespace {

// Rates are per second, speeds in canvas units a second.
constexpr float kFriction = 2.5f;
constexpr float kBrakingBeyondEnd = 30;
constexpr float kSpringRate = 12;
constexpr float kSpeedSmoothing = 20;
constexpr float kRestingSpeed = 4;
constexpr float kFlickSpeed = 400;

constexpr float kStretch = 0.35f;  ///< The share of a drag beyond the end that the content follows.
constexpr float kPageTurn = 0.2f;  ///< The share of a page that a slow drag must cover.
constexpr float kShortestThumb = 0.1f;
constexpr float kWheelStep = 0.2f;  ///< The share of the view that a notch of a mouse wheel scrolls.

// Exponential, so the outcome doesn't hang on the frame rate: two frames of half the length leave
// as much as one whole.
float Decay(float rate, float deltaTime) { return std::exp(-rate * deltaTime); }

/// What is left of a gap after a frame of springing shut.
Vec2 Sprung(Vec2 gap, float deltaTime) { return Length(gap) < 0.25f ? Vec2() : gap * Decay(kSpringRate, deltaTime); }

}  // namespace

KOVA_TYPE(ScrollView, UIElement) {
    KOVA_FIELDS(content, horizontal, vertical, coasts, isBounded, thumb);
    KOVA_METHODS(SetVerticalPosition, SetHorizontalPosition, StopMovement);
}

void ScrollView::OnDeactivated() {
    finger_.reset();
    StopMovement();
}

void ScrollView::LateTick() {
    const float deltaTime = Time::unscaledDelta();
    if (!content || deltaTime <= 0) return;

    const float notches = Input::wheelNotches();
    const Vec2 pointer = Input::wheelPosition();
    if (notches != 0 && !finger_ && viewport().ContainsScreenPoint(pointer) &&
        UISystem::IsExposed(viewport().object(), pointer))
        TurnWheel(notches);

    if (finger_) {
        // A running average, kept for the moment of letting go: at 60 frames a second a third of
        // the newest speed goes in.
        velocity_ = Lerp(velocity_, (Scrolled() - lastScrolled_) / deltaTime, kSpeedSmoothing * deltaTime);
    } else {
        Drift(deltaTime);
    }
    lastScrolled_ = Scrolled();
    ShowThumb();
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollView::OnDragBegin(const Pointer& pointer) {
    if (finger_ || !content) return;
    finger_ = pointer.id;
    // Where the finger was a frame ago, so that the movement which began the drag counts too.
    grabbedAt_ = viewport().ScreenToLocal(pointer.position - pointer.delta).value_or(Vec2());
    scrolledAtGrab_ = Scrolled();
    StopMovement();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (finger_ != pointer.id) return;
    const Vec2 pull = viewport().ScreenToLocal(pointer.position).value_or(grabbedAt_) - grabbedAt_;
    // Worked out from the grab rather than summed up, so errors don't gather. Pulling right lowers
    // X, pulling up raises Y.
    const Vec2 wanted = scrolledAtGrab_ + Vec2(-pull.x, pull.y) * axes();
    // Takes back 65% of what lies beyond the end: 100 units too far show as 35.
    ScrollTo(wanted - Overshoot(wanted) * (1 - kStretch));
}

void ScrollView::OnDragEnd(const Pointer& pointer) {
    if (finger_ == pointer.id) finger_.reset();
}

UIRect& ScrollView::viewport() const { return *content->parentRect(); }

// How far the view is from the content's upper left corner, with Y counted downwards. With the
// view's top at 400 and the content's at 550 it is 150.
Vec2 ScrollView::Scrolled() const {
    const Rect view = viewport().rect();
    const Rect whole = content->rect();
    const Vec2 origin = content->object().localPosition();
    return {view.x - (origin.x + whole.x), origin.y + whole.max().y - view.max().y};
}

void ScrollView::ScrollTo(Vec2 scrolled) {
    const Vec2 step = (scrolled - Scrolled()) * axes();
    if (step != Vec2()) content->SetAnchoredPosition(content->anchoredPosition() + Vec2(-step.x, step.y));
}

void ScrollView::Drift(float deltaTime) {
    if (!coasts || Length(velocity_) < kRestingSpeed) StopMovement();

    const Vec2 scrolled = Scrolled() + velocity_ * deltaTime;
    const Vec2 overshoot = Overshoot(scrolled);
    velocity_ *= Decay(overshoot == Vec2() ? kFriction : kBrakingBeyondEnd, deltaTime);
    ScrollTo(scrolled - overshoot + Sprung(overshoot, deltaTime));
}

void ScrollView::TurnWheel(float notches) {
    // The wheel moves along the view's one axis, or down the page when it has both; it stays within the ends.
    const int axis = vertical ? 1 : 0;
    if (!vertical && !horizontal) return;
    Vec2 scrolled = Scrolled();
    scrolled[axis] -= notches * kWheelStep * viewport().size()[axis];
    StopMovement();
    // The range takes in the present place, so content already beyond an end isn't thrown back by
    // a turn, though it can't go further out.
    ScrollTo(glm::clamp(scrolled, glm::min(Vec2(), Scrolled()), glm::max(Travel(), Scrolled())));
}

float ScrollView::Position(int axis) {
    UISystem::UpdateLayout();
    const float travel = Travel()[axis];
    const float share = travel > 0 ? Scrolled()[axis] / travel : 0;
    // Vertically 1 is the top and 0 the bottom; content without travel counts as being at the top.
    return axis == 0 ? share : 1 - share;
}

void ScrollView::SetPosition(int axis, float position) {
    if (!content) return;
    UISystem::UpdateLayout();

    Vec2 scrolled = Scrolled();
    scrolled[axis] = Travel()[axis] * (axis == 0 ? position : 1 - position);
    ScrollTo(scrolled);
    velocity_[axis] = 0;
}

Vec2 ScrollView::Travel() const { return glm::max(content->size() - viewport().size(), 0.f); }

Vec2 ScrollView::Overshoot(Vec2 scrolled) const {
    return isBounded ? (scrolled - glm::clamp(scrolled, Vec2(), Travel())) * axes() : Vec2();
}

void ScrollView::ShowThumb() {
    if (!thumb) return;

    const int axis = vertical ? 1 : 0;
    const float travel = Travel()[axis];
    thumb->object().SetActive(travel > 1);
    if (travel <= 1) return;

    const Rect track = thumb->parentRect()->rect();
    const float share = Clamp01(lastScrolled_[axis] / travel);
    // The view's share of the content: 250 of 1000 gives a quarter of the track, and never less
    // than a tenth.
    const float length = track.size()[axis] * std::max(1 - travel / content->size()[axis], kShortestThumb);
    thumb->Cover(axis, track.min()[axis] + (track.size()[axis] - length) * (vertical ? 1 - share : share), length);
}

KOVA_TYPE(PageView, ScrollView) {
    KOVA_FIELDS(bullets, previousArrow, nextArrow, onPageChanged);
    KOVA_METHODS(GoToPage, JumpToPage, NextPage, PreviousPage);
}

PageView::PageView() {
    horizontal = true;
    vertical = false;
}

// Only chooses the page; `Drift` then moves the content there over the next frames.
void PageView::GoToPage(int page) {
    // The lower bound is applied last, so that without pages, where the upper one is -1, the page
    // is 0.
    const int previous = std::exchange(page_, std::max(std::min(page, pageCount() - 1), 0));
    ShowBullet();
    ShowArrows();
    if (page_ != previous) onPageChanged(page_);
}

void PageView::JumpToPage(int page) {
    GoToPage(page);
    UISystem::UpdateLayout();
    ScrollTo(restingPlace());
}

void PageView::RemoveAllPages() {
    for (const Ref<UIRect>& page : pages()) {
        page->object().SetActive(false);
        page->object().Destroy();
    }
    page_ = 0;
}

void PageView::UpdatePages() {
    uiRect().RequestLayout();
    GoToPage(page_);
}

void PageView::Arrange(int axis) {
    if (!content) return;

    const std::vector<Ref<UIRect>> pages = this->pages();
    const Rect view = viewport().rect();
    if (axis == 0) {
        // On page 2 of a view 300 wide the content begins 600 to the left of it. Arranging thus
        // ends a spring at once.
        content->Cover(0, view.x - restingPlace().x, view.width * pages.size());
    } else {
        content->Cover(1, view.y, view.height);
    }
    for (int i = 0; i < std::ssize(pages); ++i) {
        pages[i]->Cover(axis, content->rect().min()[axis] + (axis == 0 ? i * view.width : 0), view.size()[axis]);
    }
}

void PageView::OnDragEnd(const Pointer& pointer) {
    if (!isDragging()) return;
    ScrollView::OnDragEnd(pointer);
    // Still dragging means that another finger lifted, which must not turn the page.
    if (isDragging()) return;

    const float pulled = (Scrolled() - restingPlace()).x / viewport().size().x;
    // A flick counts only in the direction of the pull: after 0.1 of a page, 500 units a second
    // turn it one way but not the other.
    const bool turns = std::abs(pulled) > kPageTurn || velocity().x * Sign(pulled) > kFlickSpeed;
    // At least one page, and more after a long pull: 1.6 pages turn 2.
    if (turns) GoToPage(page_ + int(Sign(pulled)) * std::max(RoundToInt(std::abs(pulled)), 1));
}

void PageView::TurnWheel(float notches) { notches > 0 ? PreviousPage() : NextPage(); }

void PageView::Drift(float deltaTime) { ScrollTo(restingPlace() + Sprung(Scrolled() - restingPlace(), deltaTime)); }

std::vector<Ref<UIRect>> PageView::pages() const {
    std::vector<Ref<UIRect>> pages;
    if (!content) return pages;
    for (const Ref<SceneObject>& child : content->object().children()) {
        if (child->isActive() && !child->isDoomed()) pages.push_back(child->GetOrAdd<UIRect>());
    }
    return pages;
}

Vec2 PageView::restingPlace() const { return {page_ * viewport().size().x, Scrolled().y}; }

void PageView::ShowArrows() const {
    if (previousArrow) previousArrow->SetActive(page_ > 0);
    if (nextArrow) nextArrow->SetActive(page_ < pageCount() - 1);
}

void PageView::ShowBullet() const {
    if (!bullets) return;

    int index = 0;
    for (const Ref<SceneObject>& bullet : bullets->children()) {
        const Ref<Toggle> toggle = bullet->Get<Toggle>();
        // The index moves on only for toggles that stay, so other children don't upset the match
        // with the pages.
        if (toggle && !bullet->isDoomed()) toggle->SetIsOn(index++ == page_);
    }
}

}  // namespace kova
