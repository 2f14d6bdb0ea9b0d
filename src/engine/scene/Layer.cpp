/*
 * Turns layer names into small indexes through one list shared by the whole process. The list only
 * grows, so an index keeps its name.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace engine {
namespace {

// A deque keeps its elements in place when it grows at the end, so references returned by Name
// stay valid.
std::deque<std::string>& Names() {
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
  if (const std::optional<Layer> known = Find(name)) return *known;
  // LayerMask has 32 bits, which makes 31 the highest index.
  if (Names().size() == 32) throw std::length_error("more than 32 layers");
  Names().emplace_back(name);
  return {static_cast<uint8_t>(Names().size() - 1)};
}

std::optional<Layer> Layer::Find(std::string_view name) {
  const auto found = std::ranges::find(Names(), name);
  if (found == Names().end()) return std::nullopt;
  return Layer{static_cast<uint8_t>(found - Names().begin())};
}

std::vector<Layer> Layer::All() {
  std::vector<Layer> layers;
  for (uint8_t i = 0; i < Names().size(); i++) layers.push_back({i});
  return layers;
}

const std::string& Layer::Name() const { return Names()[index]; }

}  // namespace engine
