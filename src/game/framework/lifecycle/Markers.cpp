#include "game/framework/lifecycle/Markers.h"

namespace kova {

KOVA_PLAIN_TYPE(TemplateInstanceSpawner, Component);
KOVA_PLAIN_TYPE(CommonOnScreenControl, Component);
KOVA_PLAIN_TYPE(CurvedLinePoint, Component);
KOVA_PLAIN_TYPE(CurvedLineRenderer, Component);

KOVA_TYPE(ParticleAttractor, Component) { KOVA_FIELDS(target); }

}  // namespace kova
