// Each of these starts one of the analytics services, before its first frame.
#pragma once

#include "engine/scene/Component.h"

namespace kova {

class AppAnalyticsStarter : public Component {
public:
    void OnFirstFrame() override;
};

class AudienceMeasurementStarter : public Component {
public:
    void OnFirstFrame() override;
};

class ConversionTrackingStarter : public Component {
public:
    void OnFirstFrame() override;
};

}  // namespace kova
