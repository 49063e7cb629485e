#pragma once

#include <vector>

#include "game/data/Ids.h"
#include "game/framework/Singleton.h"
#include "game/ui/hud/PausingView.h"

namespace kova {

class GadgetMenuDragIcon;
class GadgetMenuItem;
class GadgetSlot;
class Polyline;
class UIRect;
struct Pointer;

/// A menu with the selected character's gadgets on a ring, from which they are dragged into the slots.
class GadgetRing : public PausingView<> {
public:
    static void Describe(TypeBuilder<GadgetRing>& type);

    /// The menu that an item or a slot lies in.
    static GadgetRing& Of(const Component& part) { return *part.GetInParents<GadgetRing>(Inactive::Include); }

    Ref<UIRect> panel;  ///< On whose plane the drag icon moves.
    Ref<GadgetMenuDragIcon> gadgetMenuDragIcon;
    Ref<GadgetMenuItem> menuItemTemplate;
    Ref<SceneObject> menuItemContainer;
    float itemRingRadius = 10;
    float itemRingAngleOffset = 0;  ///< Of the first item, anticlockwise from the right.
    std::vector<Ref<GadgetSlot>> gadgetSlots;
    Ref<SceneObject> gadgetMenuButton;  ///< Hidden while the menu is up.

    const std::vector<Ref<GadgetMenuItem>>& menuItems() const { return menuItems_; }

    void StartDrag(GadgetMenuItem& item, const Pointer& pointer);
    void UpdateDrag(const Pointer& pointer);
    void EndDrag();
    void OnGadgetSlotUpdated(const GadgetSlot& updated);

    void OnAppFocus(bool hasFocus) override;

protected:
    void ActivateView() override;
    void DeactivateView() override;
    virtual void GenerateMenuItems();
    virtual bool IsUnlocked(GadgetId gadgetId) const;

    Vec2 PlaceOnRing(int index, int count) const;

private:
    std::vector<Ref<GadgetMenuItem>> menuItems_;
    Ref<GadgetMenuItem> selectedMenuItem_;
    std::optional<CharacterId> currentCharacterId_;
};

/// The level's gadget menu. It also offers the gadgets that this level only lends.
class GadgetMenuController : public Singleton<GadgetMenuController, GadgetRing> {
public:
    static void Describe(TypeBuilder<GadgetMenuController>& type);

    Ref<Polyline> connector;  ///< Optional; joins the items.

    /// A loan lasts until the menu goes, with its level.
    static void AddTemporaryUnlockedGadget(GadgetId gadgetId) { temporaryUnlockedGadgets_->insert(gadgetId); }
    static void RemoveTemporaryUnlockedGadget(GadgetId gadgetId) { temporaryUnlockedGadgets_->erase(gadgetId); }

    void OnTornDown() override { temporaryUnlockedGadgets_->clear(); }

private:
    void GenerateMenuItems() override;
    bool IsUnlocked(GadgetId gadgetId) const override;

    static inline AppState<std::set<GadgetId>> temporaryUnlockedGadgets_;
};

class WeaponMenuController : public GadgetRing {};

/// Hosts other menus as its pages, one open at a time.
class EquipmentMenuController : public PausingView<> {
public:
    static void Describe(TypeBuilder<EquipmentMenuController>& type);

    std::vector<Ref<UIViewController>> menuViewControllers;

    Ref<UIViewController> selectedMenuViewController() const { return GetPage(selectedMenuViewIndex_); }
    void SwitchMenuView(int index);

    bool CanCloseView() const override;
    void Close() override;  ///< Its page goes first.

protected:
    void ActivateView() override;
    void DeactivateView() override;

private:
    Ref<UIViewController> GetPage(int index) const;
    Routine CloseAfterPage();

    int selectedMenuViewIndex_ = 0;
    bool isClosing_ = false;
};

}  // namespace kova
