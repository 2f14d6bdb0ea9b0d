/*
 * Turns plain field values into JSON and back: numbers, strings, vectors, colours, layers and
 * enums. The codecs of FieldType.h reach these functions by type, and the list, map and optional
 * types there call them for their elements. Each reader builds its whole result before assigning
 * it, so a failure part-way leaves the field with its old value. The code relies on Json::Fail not
 * returning, since the lines after it use the result as present.
 */
#include "engine/scene/fields/FieldType.h"

#include <fmt/format.h>

#include <span>

#include "engine/core/Strings.h"

namespace engine {
namespace {

template <class Vec>
Vec ReadVector(const Json& json) {
  constexpr int kSize = Vec::length();
  // A list of any other length fails instead of being padded or cut.
  if (!json.IsNumber() && (!json.IsArray() || json.Items().size() != kSize)) json.Fail(fmt::format("expected {} numbers", kSize));
  Vec vector;
  // The number readers ignore their reader, so an empty one will do.
  Reader plain;
  for (int i = 0; i < kSize; i++) {
    // The part's type picks the reader and with it the number conversion. A lone 2 is read once
    // per part, giving (2, 2, 2) in a Vec3.
    FieldType<typename Vec::value_type>::Read(vector[i], json.IsArray() ? json.Items()[i] : json, plain);
  }
  return vector;
}

// Gives a list even when all parts are equal, so a Vec3 read from a lone 2 is stored as [2, 2, 2].
template <class Vec>
Json WriteVector(const Vec& vector) {
  Json::Array parts;
  for (int i = 0; i < Vec::length(); i++) parts.push_back(WriteValue(vector[i]));
  return Json(std::move(parts));
}

Layer ReadLayer(const Json& json) {
  const std::optional<Layer> layer = Layer::Find(json.AsString());
  if (!layer) json.Fail(fmt::format("there is no layer \"{}\" in layers.json", json.AsString()));
  return *layer;
}

}  // namespace

void FieldType<bool>::Read(bool& value, const Json& json, Reader&) { value = json.AsBool(); }
void FieldType<int>::Read(int& value, const Json& json, Reader&) { value = json.AsInt(); }
void FieldType<int64_t>::Read(int64_t& value, const Json& json, Reader&) { value = json.AsInt64(); }
void FieldType<float>::Read(float& value, const Json& json, Reader&) { value = json.AsFloat(); }
void FieldType<double>::Read(double& value, const Json& json, Reader&) { value = json.AsDouble(); }
void FieldType<std::string>::Read(std::string& value, const Json& json, Reader&) { value = json.AsString(); }
void FieldType<Vec2>::Read(Vec2& value, const Json& json, Reader&) { value = ReadVector<Vec2>(json); }
void FieldType<Vec3>::Read(Vec3& value, const Json& json, Reader&) { value = ReadVector<Vec3>(json); }
void FieldType<Vec4>::Read(Vec4& value, const Json& json, Reader&) { value = ReadVector<Vec4>(json); }
void FieldType<Int2>::Read(Int2& value, const Json& json, Reader&) { value = ReadVector<Int2>(json); }
void FieldType<Layer>::Read(Layer& value, const Json& json, Reader&) { value = ReadLayer(json); }
void FieldType<Json>::Read(Json& value, const Json& json, Reader&) { value = json; }

void FieldType<Color>::Read(Color& value, const Json& json, Reader&) {
  if (json.IsArray()) {
    // Three numbers leave alpha at 1, so [1, 0.5, 0] is opaque. Any other count goes to the Vec4
    // reader, which fails unless there are four.
    const Vec4 parts = json.Items().size() == 3 ? Vec4(ReadVector<Vec3>(json), 1.f) : ReadVector<Vec4>(json);
    value = {parts.r, parts.g, parts.b, parts.a};
    return;
  }
  const std::optional<Color> color = Color::Parse(json.AsString());
  if (!color) json.Fail(fmt::format("\"{}\" is no colour", json.AsString()));
  value = *color;
}

void FieldType<LayerMask>::Read(LayerMask& value, const Json& json, Reader&) {
  LayerMask mask;
  // A lone name is treated as a list of one, and an empty list yields the default mask.
  for (const Json& name : json.IsArray() ? std::span(json.Items()) : std::span(&json, 1)) mask = mask | ReadLayer(name);
  value = mask;
}

Json FieldType<bool>::Write(const bool& value) { return value; }
Json FieldType<int>::Write(const int& value) { return value; }
Json FieldType<int64_t>::Write(const int64_t& value) { return value; }
// By way of its shortest text, so that 0.1f is stored as 0.1.
Json FieldType<float>::Write(const float& value) { return ParseDouble(fmt::to_string(value)).value_or(0.); }
Json FieldType<double>::Write(const double& value) { return value; }
Json FieldType<std::string>::Write(const std::string& value) { return value; }
Json FieldType<Vec2>::Write(const Vec2& value) { return WriteVector(value); }
Json FieldType<Vec3>::Write(const Vec3& value) { return WriteVector(value); }
Json FieldType<Vec4>::Write(const Vec4& value) { return WriteVector(value); }
Json FieldType<Int2>::Write(const Int2& value) { return WriteVector(value); }
Json FieldType<Color>::Write(const Color& value) { return WriteVector(value.Rgba()); }
Json FieldType<Layer>::Write(const Layer& value) { return value.Name(); }
Json FieldType<Json>::Write(const Json& value) { return value; }

Json FieldType<LayerMask>::Write(const LayerMask& value) {
  Json::Array names;
  // Names come out in the order of Layer::All, whatever order they were read in, and a single
  // layer is still written as a list.
  for (const Layer layer : Layer::All()) {
    if (value.Has(layer)) names.emplace_back(layer.Name());
  }
  return Json(std::move(names));
}

// Takes a number as it stands, which is the form in which enum fields are stored, and looks a name
// up in the table.
int ReadEnum(const EnumTable& table, const Json& json) {
  if (json.IsNumber()) return json.AsInt();
  if (const std::optional<int> value = table.ValueOf(json.AsString())) return *value;
  std::string names;
  // Only a failed lookup gets here, to list the accepted names in the message.
  for (const auto& member : table.members) names += (names.empty() ? "" : ", ") + member.name;
  json.Fail(fmt::format("\"{}\" is none of {}", json.AsString(), names));
}

}  // namespace engine
