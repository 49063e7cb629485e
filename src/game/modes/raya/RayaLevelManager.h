#pragma once

#include "game/framework/Singleton.h"
#include "game/modes/MissionPacket.h"

namespace kova {

class Label;

/// Counts the green packets of a Raya mission, shows the count, and reports how the run goes.
class RayaLevelManager : public Singleton<RayaLevelManager> {
public:
    static void Describe(TypeBuilder<RayaLevelManager>& type);

    static constexpr std::string_view AnalyticsName = "HariRayaSpecial";

    int totalGreenPacketCount = 0;  ///< Each packet adds itself as it is created.
    ReactionList<> onCollectedAllPackets;
    float delayInvoke = 1;  ///< Scaled seconds.

    int collectedGreenPacketCount() const { return collectedGreenPacketCount_; }
    /// Shows it, and once every packet is in, fires `onCollectedAllPackets` after `delayInvoke`.
    void SetCollectedGreenPacketCount(int count);
    bool HasCollectedAllPackets() const { return collectedGreenPacketCount_ >= totalGreenPacketCount; }

    void InvokeEvent() { onCollectedAllPackets(); }

protected:
    void OnFirstFrame() override;

private:
    int collectedGreenPacketCount_ = 0;
};

/// The Raya missions' collectible: a green packet, counted towards the mission's perfect result.
class RayaGreenPacket : public MissionPacket {
public:
    static void Describe(TypeBuilder<RayaGreenPacket>& type);

protected:
    void OnRegistered() override;
    void OnCounted() override;
};

/// The HUD's "taken of all" count of green packets.
class RayaGreenPacketPanelController : public Singleton<RayaGreenPacketPanelController> {
public:
    static void Describe(TypeBuilder<RayaGreenPacketPanelController>& type);

    Ref<Label> textGreenPacketCount;

    int greenPacketCount() const { return greenPacketCount_; }
    void SetGreenPacketCount(int count);

protected:
    void OnFirstFrame() override;

private:
    Routine ShowFirstCount();  ///< Once every packet of the scene has been counted in.

    int greenPacketCount_ = 0;
};

}  // namespace kova
