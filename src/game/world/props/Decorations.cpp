#include "engine/core/Random.h"
#include "engine/dungeon/BuiltLevel.h"
#include "engine/dungeon/Level.h"
#include "engine/scene/Schema.h"
#include "game/services/Engine.h"

namespace grimvale {

/// A decoration that removes itself from the lowest row of its room, where it would stand in front of everything.
class MinorPointOfInterest : public Component {
  void Start() override {
    const BuiltLevel* level = Object().GetComponentInParent<BuiltLevel>();
    const Int2 tile = LevelLayout::TileAt(Position());
    const Room* room = level ? level->GetLevel().layout.RoomAt(tile) : nullptr;
    if (room && std::ranges::none_of(room->tiles, [&](Int2 other) { return other.y < tile.y; })) Object().Destroy();
  }
};

/// Varies a decoration's turn, height and size.
class MapVisual_RandomTransform : public Component {
 public:
  static void Describe(Schema<MapVisual_RandomTransform>& schema) {
    schema.Field("RandomRotation", &MapVisual_RandomTransform::RandomRotation);
    schema.Field("RandomYOffset", &MapVisual_RandomTransform::RandomYOffset);
    schema.Field("RandomScale", &MapVisual_RandomTransform::RandomScale);
  }

 private:
  void Start() override {
    Object().SetRotation(Yaw(Rng().Range(RandomRotation.x, RandomRotation.y)));
    Object().SetLocalPosition(Object().LocalPosition() + kUp * Rng().Range(RandomYOffset.x, RandomYOffset.y));
    Object().SetLocalScale(Vec3(Object().LocalScale().x * Rng().Range(RandomScale.x, RandomScale.y)));
  }

  /// Each is a least and a greatest value.
  Vec2 RandomRotation{0.f}, RandomYOffset{0.f}, RandomScale{1.f};
};

/// Faces the world's front, however its socket is turned.
class MapVisual_SetRotationToZero : public Component {
  void Start() override { Object().SetRotation(kNoRotation); }
};

REGISTER_CLASS(MinorPointOfInterest);
REGISTER_CLASS(MapVisual_RandomTransform);
REGISTER_CLASS(MapVisual_SetRotationToZero);

}  // namespace grimvale
