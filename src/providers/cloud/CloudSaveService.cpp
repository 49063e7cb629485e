/*
 * Registers the names of the cloud save statuses for reflection.
 */
#include "providers/cloud/CloudSaveService.h"

#include "engine/core/Reflection.h"

namespace kova {

KOVA_ENUM(SavedGameStatus, Success, TimeoutError, InternalError, AuthenticationError, BadInputError);

}  // namespace kova
