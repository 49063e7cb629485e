#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Label;

/// The store's wallet.
class StoreCurrencyPanelController : public Component {
public:
    static void Describe(TypeBuilder<StoreCurrencyPanelController>& type);

    Ref<Label> textCurrency;

    void UpdateCurrencyDisplay();
    void SetCrons(Label& inputField);  ///< For testers. A text that is no number changes nothing.

    void OnFirstFrame() override;
};

}  // namespace kova
