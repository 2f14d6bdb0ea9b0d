#pragma once

#include <string>
#include <vector>

namespace engine {

/// The folders of the content that this program was built with: what was written by hand, and what the build rendered from it.
std::vector<std::string> ShippedContentRoots();
/// The top of the source tree that this program was built from.
std::string SourceFolder();

}  // namespace engine
