#pragma once

#include <array>
#include <functional>

#include "engine/core/Color.h"
#include "engine/dungeon/SocketPlacement.h"
#include "engine/render/lighting/Lighting.h"

namespace engine {

class Mesh;

/// Gives the mesh of a model, which must outlive the level; nothing for an unknown name.
using MeshFinder = std::function<const Mesh*(const std::string& model)>;

/// The colours that the grey ground pattern takes.
struct GroundPalette {
  static void Describe(Schema<GroundPalette>& schema);

  /// Each pair runs dark to light.
  std::array<Color, 2> cover{Color::Hex(0x17443C), Color::Hex(0x6CA44A)}, soil{Color::Hex(0x523830), Color::Hex(0xC09868)},
      stone{Color::Hex(0x4A4E62), Color::Hex(0xC4C0B4)};
  /// 1 for grass, near 0 for snow and ash.
  float strokes = 1;
  /// The glow between flagstones.
  Vec3 joint{0};
  /// How much of the floor has loose stones, from 0 to 1.
  float strayStones = 0.3f;
};

/// Props of one kind, strewn along the walls.
struct DressingLayer {
  static void Describe(Schema<DressingLayer>& schema);

  /// Drawn from evenly; name one twice to have more of it.
  std::vector<std::string> models;
  /// The least and greatest depth into the wall; negative is on the floor, and 7 or more has no end.
  Vec2 depth{0, 1};
  /// The least distance between two of this layer.
  float spacing = 2;
  /// The least and greatest size.
  Vec2 scale{0.85f, 1.15f};
  /// The greatest turn to either side of facing the camera.
  float turn = 180;
  /// The strength of its shadow, from 0 to 1.
  float shadow = 0.8f;
};

/// The look of a level, generated or hand-built.
struct Theme {
  static constexpr const char* kAssetFolder = "themes";
  static void Describe(Schema<Theme>& schema);

  GroundPalette ground;
  LightPalette light;
  /// The largest first: a later layer keeps out of an earlier one's way.
  std::vector<DressingLayer> dressing;
  std::vector<SocketPlacement> placements;
};

}  // namespace engine
