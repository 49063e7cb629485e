#include "game/framework/helpers/Ranges.h"

namespace kova {

KOVA_TYPE(FloatRange) { KOVA_FIELDS(min, max); }
KOVA_TYPE(IntRange) { KOVA_FIELDS(min, max); }
KOVA_TYPE(Int2) { KOVA_FIELDS(x, y); }

}  // namespace kova
