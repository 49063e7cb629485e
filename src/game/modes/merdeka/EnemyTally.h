#pragma once

#include <string>

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "game/framework/views/UIViewSingleton.h"

namespace kova {

/// A HUD count of the enemies of one kind that a mission wants destroyed, "destroyed/total". Each enemy of the kind
/// carries a tag that adds itself to the total as it first acts, and to the destroyed as it dies.
template <class T>
class EnemyTallyPanel : public UIViewSingleton<T> {
public:
    Ref<Label> textEnemyCount;
    std::string enemyCountStringFormat = "{0}/{1}";

    int totalEnemyCount() const { return totalEnemyCount_; }
    void SetTotalEnemyCount(int count) {
        totalEnemyCount_ = count;
        Refresh();
    }
    int destroyedEnemyCount() const { return destroyedEnemyCount_; }
    void SetDestroyedEnemyCount(int count) {
        destroyedEnemyCount_ = count;
        Refresh();
    }

protected:
    int totalEnemyCount_ = 0;
    int destroyedEnemyCount_ = 0;

private:
    void Refresh() {
        if (textEnemyCount)
            textEnemyCount->SetText(Format(enemyCountStringFormat, destroyedEnemyCount_, totalEnemyCount_));
    }
};

/// The tag of an enemy counted on the panel `Panel`. Its death reaches `OnKilled` through the enemy's death reactions.
template <class Panel>
class EnemyTallyTag : public Component {
public:
    void OnKilled() {
        if (const Ref<Panel> panel = Panel::instance()) panel->SetDestroyedEnemyCount(panel->destroyedEnemyCount() + 1);
    }

protected:
    void OnFirstFrame() override {
        if (const Ref<Panel> panel = Panel::instance()) panel->SetTotalEnemyCount(panel->totalEnemyCount() + 1);
    }
};

}  // namespace kova
