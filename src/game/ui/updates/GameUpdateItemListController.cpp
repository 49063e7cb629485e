#include "game/ui/updates/GameUpdateItemListController.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"
#include "game/framework/localization/LocalizationManager.h"

namespace kova {

KOVA_TYPE(GameUpdateListItem, Button) {
    KOVA_FIELDS(textName, textSize, selectionHighlight, iconDownload, iconDownloadUnavailable, iconIncompatible,
                iconInstalled, canvasGroup);
}

KOVA_TYPE(GameUpdateItemListController, Component) {
    KOVA_FIELDS(scroller, itemContainer, listItemTemplate, listItemsTransitionInterval, listItemsTransitionDuration,
                listItemsTransitionSlideOffset);
}

void GameUpdateListItem::SetIsSelected(bool isSelected) {
    constexpr float kFadeIn = 0.3f;
    isSelected_ = isSelected;
    selectionHighlight->object().SetActive(isSelected);
    if (isSelected) Tween::Fade(selectionHighlight, 1, kFadeIn).From(0);
}

void GameUpdateListItem::Initialize(GameBundleInfo gameBundleInfo) {
    gameBundleInfo_ = std::move(gameBundleInfo);
    UpdateContent();
}

void GameUpdateListItem::UpdateContent() {
    const Ref<SceneObject> shown = StateIcon();
    for (const auto& icon : {iconDownload, iconDownloadUnavailable, iconIncompatible, iconInstalled}) {
        icon->SetActive(icon == shown);
    }
    textName->SetText(LocalizationManager::Localize(gameBundleInfo_.title));
    textSize->SetText(gameBundleInfo_.formattedSize());
    textSize->object().SetActive(shown != iconInstalled);
}

Ref<SceneObject> GameUpdateListItem::StateIcon() const {
    const GameBundleInfo& bundle = gameBundleInfo_;
    if (bundle.shouldDownload()) return bundle.hasCompatibleDownload() ? iconDownload : iconDownloadUnavailable;
    return bundle.isCompatibleWithCurrentApp() ? iconInstalled : iconIncompatible;
}

void GameUpdateItemListController::Initialize(const std::vector<GameBundleInfo>& gameBundleInfoList) {
    GenerateListItems(gameBundleInfoList);
    BringListItemsIn();
    SelectListItem(0);
    Start(ScrollToTop());
}

void GameUpdateItemListController::GenerateListItems(const std::vector<GameBundleInfo>& gameBundleInfoList) {
    for (const auto& old : std::exchange(listItems_, {})) {
        old->object().SetActive(false);
        old->object().Destroy();
    }
    for (const GameBundleInfo& bundle : gameBundleInfoList) {
        const Ref<GameUpdateListItem> item = Instantiate(listItemTemplate, {itemContainer});
        item->Initialize(bundle);
        item->onClick.Subscribe(this, [this, index = int(listItems_.size())] { SelectListItem(index); });
        listItems_.push_back(item);
    }
}

void GameUpdateItemListController::BringListItemsIn() {
    UISystem::UpdateLayout();
    entrance_.Kill();
    entrance_ = Tween::Sequence(this);
    float start = 0;
    for (const auto& item : listItems_) {
        const Vec3 place = item->object().localPosition();
        const Vec3 aside = place + kRight * listItemsTransitionSlideOffset;
        entrance_.At(start, Tween::Fade(item->canvasGroup, 1, listItemsTransitionDuration).From(0))
            .At(start, Tween::MoveLocal(item->object(), place, listItemsTransitionDuration).From(aside));
        start += listItemsTransitionInterval;
    }
}

void GameUpdateItemListController::SelectListItem(int index) {
    if (index < 0 || index >= std::ssize(listItems_)) return;

    selectedListItem_ = listItems_[index];
    for (const auto& item : listItems_) item->SetIsSelected(item == selectedListItem_);
    ListItemSelectedEvent(*selectedListItem_);
}

void GameUpdateItemListController::UpdateList() {
    for (const auto& item : listItems_) item->UpdateContent();
}

Routine GameUpdateItemListController::ScrollToTop() {
    co_await NextPhysicsStep();
    scroller->SetVerticalPosition(1);
}

}  // namespace kova
