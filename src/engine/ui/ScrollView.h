#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UIRect.h"

namespace kova {

/// Lets a finger drag and fling content that is larger than its parent. It runs in unscaled time.
class ScrollView : public UIElement, public DragListener {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    Ref<UIRect> content;
    bool horizontal = false;
    bool vertical = true;
    bool coasts = true;
    bool isBounded = true;  ///< Springs back from beyond the content's ends.
    Ref<UIRect> thumb;      ///< Optional; shows within its parent which part is in view.

    /// 1 at the top, 0 at the bottom.
    float verticalPosition() { return Position(1); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    /// 0 at the left, 1 at the right.
    float horizontalPosition() { return Position(0); }
    void SetHorizontalPosition(float position) { SetPosition(0, position); }

    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return finger_.has_value(); }

    void OnDeactivated() override;
    void LateTick() override;
    bool WantsDrag(Vec2 direction) const override;
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;

protected:
    UIRect& viewport() const;
    Vec2 velocity() const { return velocity_; }
    Vec2 Scrolled() const;  ///< How far right and down from the content's start the view is.
    void ScrollTo(Vec2 scrolled);
    virtual void Drift(float deltaTime);    ///< Moves the content while no finger holds it.
    virtual void TurnWheel(float notches);  ///< A wheel turned over the view, away from the player when positive.

private:
    float Position(int axis);
    void SetPosition(int axis, float position);
    Vec2 Travel() const;
    Vec2 Overshoot(Vec2 scrolled) const;
    Vec2 axes() const { return {horizontal, vertical}; }
    void ShowThumb();

    std::optional<int> finger_;
    Vec2 grabbedAt_;
    Vec2 scrolledAtGrab_;
    Vec2 lastScrolled_;
    Vec2 velocity_;
};

/// A horizontal scroll view that comes to rest on whole pages: the children of its content, each as large as the view.
class PageView : public ScrollView {
public:
    static void Describe(TypeBuilder<PageView>& type);

    PageView();

    Ref<SceneObject> bullets;  ///< Optional; the toggle on its n-th child is on for page n.
    /// Optional buttons for turning the page, each shown only while there is a page that way.
    Ref<SceneObject> previousArrow;
    Ref<SceneObject> nextArrow;
    ReactionList<int> onPageChanged;

    int page() const { return page_; }
    int pageCount() const { return int(pages().size()); }

    void GoToPage(int page);  ///< Glides there. Clamped.
    void JumpToPage(int page);
    void NextPage() { GoToPage(page_ + 1); }
    void PreviousPage() { GoToPage(page_ - 1); }

    void RemoveAllPages();
    void UpdatePages();  ///< Call it after adding pages.

    void OnActivated() override { UpdatePages(); }
    bool arranges() const override { return true; }
    void Arrange(int axis) override;
    void OnDragEnd(const Pointer& pointer) override;

private:
    void Drift(float deltaTime) override;
    void TurnWheel(float notches) override;
    std::vector<Ref<UIRect>> pages() const;
    Vec2 restingPlace() const;
    void ShowBullet() const;
    void ShowArrows() const;

    int page_ = 0;
};

}  // namespace kova
