#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A class's name as content writes it: without namespaces or a pointer's star.
std::string TypeName(const std::type_info& type);

}  // namespace engine
