#pragma once

#include "engine/scene/Component.h"
#include "game/data/achievements/AchievementData.h"

namespace kova {

/// Tracks one achievement. Progress is never stored: it is worked out from the save whenever somebody asks.
class AchievementObject : public Component {
public:
    AchievementId id() const { return id_; }
    bool isCompleted() const { return isCompleted_; }

    virtual void Initialize(AchievementId id);
    /// The place to listen for a message, since every scene load empties the broadcaster.
    virtual void OnSceneLoaded() {}
    /// Reports the completion, unless that has been done or the achievement was complete from the start.
    virtual void OnProgressUpdated();

    virtual float GetCurrentProgress() const { return 0; }
    virtual float GetCurrentProgressPercent() const;  ///< 0..1
    virtual bool IsRevealed() const = 0;

    std::shared_ptr<AchievementData> data;

private:
    AchievementId id_ = AchievementId::CompleteLevel_First;
    bool isCompleted_ = false;
};

}  // namespace kova
