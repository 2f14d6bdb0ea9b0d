/*
 * Reads one shape from a JSON object, checking each number against a range as it goes. Read walks
 * the fields once: a field named after a kind sets the kind and its size or points, and the rest
 * go to ReadOption. Whatever depends on several fields is settled after the walk, so their order
 * does not matter.
 */
#include "engine/render/models/ModelShape.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace engine {
namespace {

/// In the order of ModelShape::Kind.
constexpr std::array<std::string_view, 10> kKinds{"ball", "box",   "cylinder", "cone",  "rock",
                                                  "bush", "torus", "tube",     "lathe", "plate"};
constexpr float kFarthest = 1000;
constexpr size_t kMostPoints = 64;

// The test is written as a negation so that NaN, which fails every comparison, is refused too.
float Number(const Json& json, float least, float most) {
  const float value = json.AsFloat();
  if (!(value >= least && value <= most)) json.Fail(fmt::format("expected a number from {} to {}", least, most));
  return value;
}

// Components beyond the count stay 0, so [1, 2] gives (1, 2, 0, 0). The count may be at most 4.
Vec4 Numbers(const Json& json, int count, float least = -kFarthest) {
  if (std::ssize(json.Items()) != count) json.Fail(fmt::format("expected {} numbers", count));
  Vec4 values(0);
  for (int i = 0; i < count; i++) values[i] = Number(json.Items()[i], least, kFarthest);
  return values;
}

// A single number serves all three axes: 2 gives (2, 2, 2).
Vec3 OneOrThree(const Json& json, float least) {
  return json.IsNumber() ? Vec3(Number(json, least, kFarthest)) : Vec3(Numbers(json, 3, least));
}

void ReadPoints(ModelShape& shape, const Json& json, int numbers, size_t fewest) {
  const size_t count = json.Items().size();
  if (count < fewest || count > kMostPoints) json.Fail(fmt::format("expected {} to {} points", fewest, kMostPoints));
  for (const Json& point : json.Items()) shape.points.push_back(Numbers(point, numbers));
}

// The kind must be set before this call. The lower limit of 0.001 keeps sizes above zero. A torus
// fills only x and y, and a plate needs three points to enclose an area.
void ReadForm(ModelShape& shape, const Json& json) {
  switch (shape.kind) {
    case ModelShape::Kind::Torus: shape.size = Numbers(json, 2, 0.001f); break;
    case ModelShape::Kind::Tube: ReadPoints(shape, json, 4, 2); break;
    case ModelShape::Kind::Lathe: ReadPoints(shape, json, 2, 2); break;
    case ModelShape::Kind::Plate: ReadPoints(shape, json, 2, 3); break;
    default: shape.size = OneOrThree(json, 0.001f);
  }
}

// "red>blue" gives the colour "red" and the end colour "blue". Without an arrow the whole text is
// the colour and the end colour stays empty. Spaces are kept, so "red > blue" would look for "red
// " and " blue".
void ReadColors(ModelShape& shape, const std::string& text) {
  const size_t arrow = text.find('>');
  shape.color = text.substr(0, arrow);
  if (arrow != std::string::npos) shape.endColor = text.substr(arrow + 1);
}

// "ink" and "bone" pass without effect, because Read handles the first after its loop and
// Model::ReadShapes the second. A scale may be negative.
void ReadOption(ModelShape& shape, const std::string& name, const Json& value) {
  // clang-format off
  if (name == "scale") shape.scale = OneOrThree(value, -kFarthest);
  else if (name == "turn") shape.turn = Numbers(value, 3);
  else if (name == "at") shape.at = Numbers(value, 3);
  else if (name == "ring") shape.ring = ToInt(Number(value, 1, 64));
  else if (name == "mirror") shape.mirror = value.AsBool();
  else if (name == "color") ReadColors(shape, value.AsString());
  else if (name == "taper") shape.taper = Number(value, 0, 100);
  else if (name == "sides") shape.sides = ToInt(Number(value, 3, 64));
  else if (name == "star") shape.star = Number(value, 0, 1);
  else if (name == "round") shape.round = Number(value, 0, 0.5f);
  else if (name == "depth") shape.depth = Number(value, 0.001f, kFarthest);
  else if (name == "leaf") shape.leaf = Number(value, 0.05f, 100);
  else if (name == "glow") shape.glow = Number(value, 0, 1);
  else if (name == "shine") shape.shine = Number(value, 0, 1);
  else if (name != "ink" && name != "bone") value.Fail(fmt::format("a shape has no field \"{}\"", name));
  // clang-format on
}

}  // namespace

ModelShape ModelShape::Read(const Json& json) {
  ModelShape shape;
  int forms = 0;
  for (const auto& [name, value] : json.Members()) {
    if (const auto kind = std::ranges::find(kKinds, name); kind != kKinds.end()) {
      // The position in kKinds becomes the enum value, so a new kind must take the same place in
      // both lists.
      shape.kind = static_cast<Kind>(kind - kKinds.begin());
      ReadForm(shape, value);
      forms++;
    } else {
      ReadOption(shape, name, value);
    }
  }
  // Catches both a shape without a form and one with two, where the later would have replaced the
  // kind of the earlier.
  if (forms != 1) json.Fail(fmt::format("a shape needs exactly one of: {}", fmt::join(kKinds, ", ")));
  const Json* ink = json.Find("ink");
  // Unless given, ink follows glow: a shape that glows has none. This waits for the end of the
  // loop, as "glow" may come after any other field.
  shape.ink = ink ? ink->AsBool() : shape.glow == 0;
  return shape;
}

}  // namespace engine
