#pragma once

#include "game/framework/Singleton.h"
#include "game/modes/MissionPacket.h"

namespace kova {

class Label;

namespace MissionMerdeka {

/// Counts the KOVA badges of the training simulation and shows how many were taken.
class SimulationLevelManager : public Singleton<SimulationLevelManager> {
public:
    static void Describe(TypeBuilder<SimulationLevelManager>& type);

    int totalKOVABadgeCount = 0;  ///< Each badge adds itself as it is created.

    int collectedKOVABadgeCount() const { return collectedKOVABadgeCount_; }
    void SetCollectedKOVABadgeCount(int count);  ///< Shows it on the HUD.
    bool HasCollectedAllBadges() const { return collectedKOVABadgeCount_ >= totalKOVABadgeCount; }

private:
    int collectedKOVABadgeCount_ = 0;
};

/// A badge that a hero picks up by touching it; taking all of them is the mission's perfect result.
class KOVABadge : public MissionPacket {
public:
    static void Describe(TypeBuilder<KOVABadge>& type);

protected:
    void OnRegistered() override;
    void OnCounted() override;
};

/// The HUD's "taken of all" count of badges.
class KOVABadgePanelController : public Singleton<KOVABadgePanelController> {
public:
    static void Describe(TypeBuilder<KOVABadgePanelController>& type);

    Ref<Label> textKOVABadgeCount;

    int KOVABadgeCount() const { return KOVABadgeCount_; }
    void SetKOVABadgeCount(int count);

protected:
    void OnFirstFrame() override;

private:
    Routine ShowFirstCount();  ///< Once every badge of the scene has been counted in.

    int KOVABadgeCount_ = 0;
};

}  // namespace MissionMerdeka

}  // namespace kova
