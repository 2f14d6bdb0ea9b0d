#pragma once

#include <span>

#include "engine/scene/fields/ClassInfo.h"

namespace engine {

/// Reads one binding or a list of them into an event whose arguments have those types.
void ReadBindings(EventBase& event, const Json& json, Reader& reader, std::span<const std::type_info* const> argumentTypes);
void CopyBindings(EventBase& to, const EventBase& from);

/// Calls an operation by name on the nearest component that has it, on the object or above it. `argument` may be null.
/// False when there is none; throws a DataError when the argument does not fit.
bool CallOperation(GameObject& object, std::string_view name, const Json* argument = nullptr);

}  // namespace engine
