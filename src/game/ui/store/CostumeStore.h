// The store's page for costumes, which are bought once and then worn.
#pragma once

#include "game/data/design/ItemDefinition.h"
#include "game/ui/store/StorePanelController.h"

namespace kova {

class Animator;
class ParticleSystem;

class CostumeListItem : public StoreListItem<ItemDefinition> {
public:
    static void Describe(TypeBuilder<CostumeListItem>& type);

    Ref<SceneObject> iconEquipped;
    Ref<SceneObject> iconLocked;
    Ref<Label> textPrice;

    // Reads the icon itself, which is the only record of the state in this class, so whatever
    // toggles the icon also changes the answer.
    bool isEquipped() const { return iconEquipped->isActive(); }
    bool isLocked() const { return iconLocked->isActive(); }  ///< Neither owned nor for sale.

    // Initialize() calls this once data() is set, and ShowChange() calls it again after the item
    // has changed, so it has to cope with repeated calls.
    void UpdateContent() override;
};

class CostumeListController : public StoreItemListController<ItemDefinition> {
protected:
    // UpdateList() asks for this after the rows are generated, so the answer may depend on them;
    // the base would pick row 0.
    int GetFirstSelectedItemIndex() const override;
    // Runs with the old rows cleared and selectedPlayerId() already set to the new hero.
    void GenerateListItems() override;
};

/// Celebrates a new costume. It borrows the preview from the page for as long as it shows.
class CostumeUnlockPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<CostumeUnlockPanelController>& type);

    Ref<SceneObject> characterPlaceholder;
    Ref<SceneObject> character;
    Ref<SceneObject> panel;
    float panelShakeDuration = 0.5f;
    float panelShakeStrength = 20;
    int panelShakeVibrato = 20;
    Ref<Animator> animator;

    void Show() override;
    void ShakePanel();

protected:
    void DeactivateView() override;

private:
    Ref<SceneObject> originalCharacterParent_;
};

class CostumeDetailsPanelController : public StoreItemDetailsPanelController<ItemDefinition> {
public:
    static void Describe(TypeBuilder<CostumeDetailsPanelController>& type);

    // Static and without arguments: a listener needs no panel to subscribe, but isn't told which
    // costume it was.
    static inline AppState<Event<>> ItemPurchasedEvent;
    static inline AppState<Event<>> ItemEquippedEvent;

    Ref<CostumeUnlockPanelController> costumeUnlockPanelController;
    Ref<Image> costumePreview_Normal;
    Ref<Image> costumePreview_Locked;
    Ref<Image> costumePreview_Glow;
    Ref<SceneObject> pricePanel;
    Ref<Label> textPrice;
    Ref<Button> buttonBuy;
    Ref<Button> buttonEquip;
    Ref<ParticleSystem> previewEffect;
    Ref<Image> projectorGlow;
    Ref<CanvasGroup> overlayPanel;

    void UpdateDetails(StoreListItem<ItemDefinition>& listItem) override;
    void Buy();
    void Equip();

private:
    void PresentUnlock();
    void OnUnlockPanelClosed();
    void FadeProjector(float alpha);
};

class CostumePanelController : public StorePanelController<ItemDefinition> {
public:
    void OnFirstFrame() override;

private:
    void OnItemPurchased() { storeCurrencyPanelController->UpdateCurrencyDisplay(); }
    // Refreshes the whole list instead of one row, because the mark of the costume worn until now
    // sits on another row.
    void OnItemEquipped() { itemListController()->UpdateListItemsContent(); }
};

}  // namespace kova
