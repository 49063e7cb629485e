// The parts of reading a `Value` that the content compiler shares, so that it refuses exactly what the game would.
#pragma once

#include "engine/scene/ReactionList.h"

namespace kova {

/// Fails at `where`, with a suggestion, when the class has no such field.
const FieldInfo& RequireField(const TypeInfo& type, std::string_view name, const Value& where);

[[noreturn]] void FailUnknownClass(std::string_view name, const Value& where);

/// The subclass of `base` that a record names under `type:`, or else `base` itself.
const TypeInfo& SubclassNamedIn(const Value& record, const TypeInfo& base);

/// Whether `type:` in a record of this class picks a subclass, rather than being one of its fields.
bool IsSubclassKey(std::string_view key, const TypeInfo& base);

/// A reaction, still without its target and argument, that calls a method or writes a field of `type`.
std::optional<Reaction> FindReaction(const TypeInfo& type, std::string_view name, bool hasArgument);

/// The type of what a reaction passes on; null when it passes nothing.
const TypeInfo* ArgumentTypeOf(const Reaction& reaction);

}  // namespace kova
