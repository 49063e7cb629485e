#pragma once

#include <string>
#include <typeinfo>

namespace kova::detail {

/// "Entity" for the type `Ref<Entity>` or `Asset<Entity>`, which works even where `Entity` is incomplete.
std::string HandleTargetName(const std::type_info& handleType);

}  // namespace kova::detail
