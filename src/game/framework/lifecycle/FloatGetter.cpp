#include "game/framework/lifecycle/FloatGetter.h"

namespace kova {

KOVA_TYPE(FloatGetter, Component) { KOVA_FIELDS(failSafeValue); }

}  // namespace kova
