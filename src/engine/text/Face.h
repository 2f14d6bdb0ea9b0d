#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Files.h"
#include "engine/render/sprites/Atlas.h"

namespace engine {

/// Where a typeface is stored: a file may hold several.
struct FaceLocation {
  Path file;
  int index = 0;

  bool operator==(const FaceLocation&) const = default;
};

/// One typeface: it shapes characters into glyphs, and draws those into an atlas. Lengths are in ems unless said.
class Face {
 public:
  struct ShapedGlyph {
    uint32_t id;
    /// Its index among the shaped characters.
    uint32_t character;
    float advance;
    Vec2 offset;
  };

  /// One way of drawing a glyph. Lengths are in 64ths of a pixel.
  struct Rendering {
    uint32_t id = 0;
    int size = 0, outline = 0, shadow = 0;
    /// How far right of a whole pixel the pen stands.
    int phase = 0;
    bool bold = false, italic = false;

    bool operator==(const Rendering&) const = default;
  };
  /// A white picture and its box in pixels, from the pen's position with y up.
  struct Picture {
    AtlasRegion region;
    Rect box;
  };
  /// The ink is the glyph grown by its outline and drawn out downward by its shadow.
  struct GlyphPictures {
    Picture fill, ink;
  };

  /// What bold adds to a glyph's width.
  static constexpr float kBoldWeight = 0.03f;

  /// Throws a DataError when the file holds no such scalable face.
  explicit Face(FaceLocation location);
  ~Face();

  const FaceLocation& Location() const { return location; }
  float CapHeight() const { return capHeight; }
  bool Has(char32_t code) const;
  /// Left to right, kerned, without ligatures. The answer holds until the next call.
  std::span<const ShapedGlyph> Shape(std::span<const char32_t> codes) const;
  const GlyphPictures& Pictures(Atlas& atlas, const Rendering& rendering) const;

 private:
  struct State;

  FaceLocation location;
  float capHeight = 0.7f;
  std::unique_ptr<State> state;
};

}  // namespace engine
