/*
 * Names the fields of a theme and its parts for the schema, and adds a reader for pairs of
 * colours. The theme's description refers to the palette and the dressing layers, which describe
 * themselves.
 */
#include "engine/dungeon/Theme.h"

#include "engine/scene/Schema.h"

namespace engine {

// Stands ahead of the palette's description because a specialization must be declared before the
// first use that would instantiate it.
template <>
struct FieldType<std::array<Color, 2>> {
  static void Read(std::array<Color, 2>& pair, const Json& json, Reader& reader) {
    // Checked before the loop, which takes its count from the pair and not from the list. Entry 0
    // becomes the dark colour and entry 1 the light one.
    if (json.Items().size() != pair.size()) json.Fail("expected a dark and a light colour");
    for (size_t i = 0; i < pair.size(); i++) FieldType<Color>::Read(pair[i], json.Items()[i], reader);
  }
};

void GroundPalette::Describe(Schema<GroundPalette>& schema) {
  schema.Field("cover", &GroundPalette::cover);
  schema.Field("soil", &GroundPalette::soil);
  schema.Field("stone", &GroundPalette::stone);
  schema.Field("strokes", &GroundPalette::strokes);
  schema.Field("joint", &GroundPalette::joint);
  schema.Field("strayStones", &GroundPalette::strayStones);
}

void DressingLayer::Describe(Schema<DressingLayer>& schema) {
  schema.Field("models", &DressingLayer::models);
  schema.Field("depth", &DressingLayer::depth);
  schema.Field("spacing", &DressingLayer::spacing);
  schema.Field("scale", &DressingLayer::scale);
  schema.Field("turn", &DressingLayer::turn);
  schema.Field("shadow", &DressingLayer::shadow);
}

void Theme::Describe(Schema<Theme>& schema) {
  schema.Field("ground", &Theme::ground);
  schema.Field("light", &Theme::light);
  schema.Field("dressing", &Theme::dressing);
  schema.Field("placements", &Theme::placements);
}

}  // namespace engine
