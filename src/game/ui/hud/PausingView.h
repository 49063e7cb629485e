#pragma once

#include "game/data/run/GameManager.h"
#include "game/framework/views/UIViewController.h"

namespace kova {

/// The base of a view that holds the level still for as long as it is up.
template <class Base = UIViewController>
class PausingView : public Base {
protected:
    void ActivateView() override {
        Base::ActivateView();
        GameManager::instance()->PauseGame();
    }

    void DeactivateView() override {
        Base::DeactivateView();
        GameManager::instance()->ResumeGame();
    }
};

}  // namespace kova
