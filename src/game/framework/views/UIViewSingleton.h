#pragma once

#include "game/framework/Singleton.h"
#include "game/framework/views/UIViewController.h"

namespace kova {

/// The base of a view of which a scene holds one.
template <class T>
class UIViewSingleton : public Singleton<T, UIViewController> {
protected:
    void ActivateView() override {
        UIViewController::ActivateView();
        this->OfferAsInstance();
    }
};

}  // namespace kova
