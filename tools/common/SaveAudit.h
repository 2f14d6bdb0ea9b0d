#pragma once

#include <string>
#include <vector>

namespace grimvale {

/// What is wrong with the loaded save, one line each: a piece worn twice or lying over another, two unique items in one slot,
/// or a negative rune stack or wallet. Nothing when it is sound.
std::vector<std::string> AuditSave();

}  // namespace grimvale
