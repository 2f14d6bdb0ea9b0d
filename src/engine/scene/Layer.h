#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One of at most 32 named groups of objects, by which physics and cameras tell them apart. The first is "Default".
struct Layer {
  /// The layer of that name, declared now if it is new.
  static Layer Named(std::string_view name);
  static std::optional<Layer> Find(std::string_view name);
  static std::vector<Layer> All();

  const std::string& Name() const;
  bool operator==(const Layer&) const = default;

  uint8_t index = 0;
};

/// A set of layers; empty unless said.
struct LayerMask {
  constexpr LayerMask() = default;
  constexpr LayerMask(Layer layer) : bits(1u << layer.index) {}
  constexpr explicit LayerMask(uint32_t bits) : bits(bits) {}

  constexpr bool Has(Layer layer) const { return bits >> layer.index & 1; }
  constexpr LayerMask operator~() const { return LayerMask(~bits); }
  bool operator==(const LayerMask&) const = default;

  uint32_t bits = 0;
};

constexpr LayerMask operator|(LayerMask a, LayerMask b) { return LayerMask(a.bits | b.bits); }
constexpr LayerMask kAllLayers = ~LayerMask();

}  // namespace engine
