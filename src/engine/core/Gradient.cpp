/*
 * Reads colour stops from JSON and blends between neighbours; Evaluate depends on the order that
 * FromJson enforces.
 */
#include "engine/core/Gradient.h"

#include "engine/core/Json.h"

namespace engine {

Gradient Gradient::FromJson(const Json& json) {
  Gradient gradient;
  const Json::Array& items = json.Items();
  for (size_t i = 0; i < items.size(); i++) {
    const Json& item = items[i];
    if (item.IsArray() && item.Items().size() != 2) item.Fail("expected [position, colour]");
    // Three bare colours land at 0, 0.5 and 1. The lower bound of 1 keeps a single colour from
    // dividing 0 by 0.
    const float at = item.IsArray() ? item.Items()[0].AsFloat() : i / std::max(items.size() - 1.f, 1.f);
    const std::optional<Color> color = Color::Parse((item.IsArray() ? item.Items()[1] : item).AsString());
    if (!color) item.Fail("expected a colour such as \"#RRGGBB\"");
    // Equal positions pass and give a hard edge.
    if (i > 0 && at < gradient.stops.back().at) item.Fail("a gradient's positions must rise");
    gradient.stops.push_back({at, *color});
  }
  return gradient;
}

Color Gradient::Evaluate(float at) const {
  if (stops.empty()) return kWhite;
  // Before the first stop, InverseLerp clamps to 0, which yields the first colour.
  for (size_t i = 1; i < stops.size(); i++) {
    if (at < stops[i].at) return Lerp(stops[i - 1].color, stops[i].color, InverseLerp(stops[i - 1].at, stops[i].at, at));
  }
  return stops.back().color;
}

}  // namespace engine
