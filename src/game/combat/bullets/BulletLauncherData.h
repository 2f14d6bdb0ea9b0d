#pragma once

#include "game/services/Engine.h"

namespace grimvale {

NAMED_ENUM(SpawnPointType, Firepoint, Owner, Target, Vector3Zero, OwnerOwnerTarget);

/// The pattern of one launcher. Ranges include both ends.
struct BulletLauncherData {
  static constexpr const char* kAssetFolder = "settings";
  static void Describe(Schema<BulletLauncherData>& schema);

  int RollBulletCount() const;
  float RollRadius() const;

  /// Where the pattern is centred.
  SpawnPointType FirePointType = SpawnPointType::Firepoint;
  /// Volleys for each launch, and the seconds between them.
  int LaunchCount = 1;
  float LaunchInterval = 0;
  /// Bullets in a volley.
  Int2 BulletCount{1};
  /// Seconds between the bullets of a cone or a scatter.
  float FireInterval = 0.1f;
  Vec3 Offset{0.f};
  /// How far from the centre the bullets appear.
  Vec2 SpawnPointRadiusOffset{0.f};
  /// The spread, in degrees.
  float ArcAngle = 0;
  /// How much further out each bullet of a cone appears.
  float DistanceGap = 0;
};

}  // namespace grimvale
