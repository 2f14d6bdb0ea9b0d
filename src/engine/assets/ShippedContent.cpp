/*
 * Builds the folder paths from macros, so they are fixed at compile time.
 */
#include "engine/assets/ShippedContent.h"

namespace engine {

std::vector<std::string> ShippedContentRoots() { return {SourceFolder() + "/content", GRIMVALE_BINARY_DIR "/content"}; }
std::string SourceFolder() { return GRIMVALE_SOURCE_DIR; }

}  // namespace engine
