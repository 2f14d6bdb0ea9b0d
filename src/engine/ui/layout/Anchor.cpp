/*
 * Turns the JSON forms of anchors and edges into their four numbers, by a preset's name or from a
 * short or full list.
 */
#include "engine/ui/layout/Anchor.h"

#include "engine/core/Json.h"

namespace engine {
namespace {

// An axis whose min and max are equal holds on to one point; 0 to 1 spans the parent. Heights
// count upwards, so the top is 1.
constexpr std::pair<std::string_view, Anchor> kPresets[] = {
    {"top-left", {{0, 1}, {0, 1}}},       {"top", {{0.5f, 1}, {0.5f, 1}}},          {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},     {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},        {"top-stretch", {{0, 1}, {1, 1}}},        {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
    {"bottom-stretch", {{0, 0}, {1, 0}}}, {"left-stretch", {{0, 0}, {0, 1}}},       {"center-stretch", {{0.5f, 0}, {0.5f, 1}}},
    {"right-stretch", {{1, 0}, {1, 1}}},
};

/// Four numbers, or two that count twice.
Vec4 ReadTwoOrFour(const Json& json) {
  const Json::Array& items = json.Items();
  // Fail must not return, as items[1] is read next.
  if (items.size() != 2 && items.size() != 4) json.Fail("expected two or four numbers");
  // With two items the indexes wrap to 0 and 1, so edges of [12, 8] give 12 left and right, 8 top
  // and bottom.
  return {items[0].AsFloat(), items[1].AsFloat(), items[2 % items.size()].AsFloat(), items[3 % items.size()].AsFloat()};
}

}  // namespace

Anchor Anchor::FromJson(const Json& json) {
  if (!json.IsString()) {
    const Vec4 numbers = ReadTwoOrFour(json);
    return {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
  }
  for (const auto& [name, anchor] : kPresets) {
    if (name == json.AsString()) return anchor;
  }
  json.Fail("unknown anchor \"" + json.AsString() + "\"");
}

Edges Edges::FromJson(const Json& json) {
  const Vec4 numbers = json.IsNumber() ? Vec4(json.AsFloat()) : ReadTwoOrFour(json);
  return {numbers.x, numbers.y, numbers.z, numbers.w};
}

}  // namespace engine
