#pragma once

#include "game/framework/Singleton.h"
#include "game/modes/MissionPacket.h"

namespace kova {

class Label;

/// Counts the red packets of the Lunar New Year mission, shows the count, and reports how the run goes.
class CNYLevelManager : public Singleton<CNYLevelManager> {
public:
    static void Describe(TypeBuilder<CNYLevelManager>& type);

    static constexpr std::string_view AnalyticsName = "CNYSpecial";
    static constexpr std::string_view SnakeCaseAnalyticsName = "cny_special";

    int totalAngpaoCount = 0;  ///< Each packet adds itself as it is created.
    ReactionList<> onCollectedAllPackets;
    float delayInvoke = 1;  ///< Scaled seconds.

    int collectedAngpaoCount() const { return collectedAngpaoCount_; }
    /// Shows it, and once every packet is in, fires `onCollectedAllPackets` after `delayInvoke`.
    void SetCollectedAngpaoCount(int count);
    bool HasCollectedAllAngpao() const { return collectedAngpaoCount_ >= totalAngpaoCount; }

    void InvokeEvent() { onCollectedAllPackets(); }

protected:
    void OnFirstFrame() override;

private:
    int collectedAngpaoCount_ = 0;
};

/// A red packet, which counts towards the mission's perfect result.
class CNYAngpao : public MissionPacket {
public:
    static void Describe(TypeBuilder<CNYAngpao>& type);

protected:
    void OnRegistered() override;
    void OnCounted() override;
};

/// The HUD's "taken of all" count of red packets.
class CNYAngpaoPanelController : public Singleton<CNYAngpaoPanelController> {
public:
    static void Describe(TypeBuilder<CNYAngpaoPanelController>& type);

    Ref<Label> textAngpaoCount;

    int angpaoCount() const { return angpaoCount_; }
    void SetAngpaoCount(int count);

protected:
    void OnFirstFrame() override;

private:
    Routine ShowFirstCount();  ///< Once every packet of the scene has been counted in.

    int angpaoCount_ = 0;
};

}  // namespace kova
