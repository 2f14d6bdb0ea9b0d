#pragma once

#include "engine/render/models/Model.h"
#include "engine/render/sprites/Sprite.h"

namespace engine {

template <class T>
class Schema;

/// A model as a picture for the interface. It is painted without GL, so that it is a sprite like any other.
struct Portrait {
  static void Describe(Schema<Portrait>& schema);
  /// Throws a DataError for a broken definition.
  static Portrait Read(const Json& json, Assets& assets);

  Bitmap Paint(Int2 texels) const;
  Sprite ToSprite(std::string name) const;

  const Model* model = nullptr;
  ModelColors colors;
  /// The models that hang on its bones and points.
  std::map<std::string, const Model*> wear;
  /// Turns of its bones and points, in degrees.
  std::map<std::string, Vec3> pose;
  /// In degrees: how far it is turned from facing the viewer toward the picture's left, how far from above it is seen, and how
  /// far the picture is turned anticlockwise.
  float yaw = 20, pitch = 14, roll = 0;
  /// The point of the model in the middle of the picture, and the model units that its height spans. Without a span, all is
  /// shown.
  Vec3 focus{0};
  float span = 0;
  /// Cuts the picture to a disc, for a round frame.
  bool round = false;
  /// The sprite's native size.
  Vec2 size{256};
};

}  // namespace engine
