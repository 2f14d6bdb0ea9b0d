#pragma once

#include "engine/core/Json.h"

namespace engine {

/// What a stored object held that its class does not describe, such as the members of a newer version. A class with a member
/// of this type named `unknownMembers` keeps them there as it is read and writes them back with its own, so that storing it
/// again loses nothing. What a class does not know plays no part in comparing its values.
struct UnknownMembers : Json {
  UnknownMembers() : Json(Object()) {}
  bool operator==(const UnknownMembers&) const { return true; }
};

}  // namespace engine
