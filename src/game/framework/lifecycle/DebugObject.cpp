#include "game/framework/lifecycle/DebugObject.h"

#include "game/services/ApplicationInfo.h"

namespace kova {

KOVA_PLAIN_TYPE(DebugObject, Component);

void DebugObject::OnFirstFrame() { object().SetActive(ApplicationInfo::IsDebug); }

}  // namespace kova
