#pragma once

#include "engine/scene/Component.h"
#include "game/services/purchases/IAPProductInfo.h"

namespace kova {

/// Turns a purchase into something in the game.
class IAPProductContentHandler : public Component {
public:
    virtual bool IsSoldOut(const IAPProductInfo& productInfo) const = 0;
    virtual void ProvideProductContent(const IAPProductInfo& productInfo) = 0;
};

/// Gives crons or takes the ads away, and saves.
class CustomIAPProductContentHandler : public IAPProductContentHandler {
public:
    Event<> CurrencyPurchasedEvent;

    bool IsSoldOut(const IAPProductInfo& productInfo) const override;
    void ProvideProductContent(const IAPProductInfo& productInfo) override;
};

}  // namespace kova
