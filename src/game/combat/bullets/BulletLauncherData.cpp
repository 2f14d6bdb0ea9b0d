/*
 * Binds a launcher's pattern to its data fields and rolls the values that vary from one volley or
 * bullet to the next.
 */
#include "game/combat/bullets/BulletLauncherData.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"

namespace grimvale {

void BulletLauncherData::Describe(Schema<BulletLauncherData>& schema) {
  schema.Field("FirePointType", &BulletLauncherData::FirePointType);
  schema.Field("LaunchCount", &BulletLauncherData::LaunchCount);
  schema.Field("LaunchInterval", &BulletLauncherData::LaunchInterval);
  schema.Field("BulletCount", &BulletLauncherData::BulletCount);
  schema.Field("FireInterval", &BulletLauncherData::FireInterval);
  schema.Field("Offset", &BulletLauncherData::Offset);
  schema.Field("SpawnPointRadiusOffset", &BulletLauncherData::SpawnPointRadiusOffset);
  schema.Field("ArcAngle", &BulletLauncherData::ArcAngle);
  schema.Field("DistanceGap", &BulletLauncherData::DistanceGap);
}

// The integer range leaves out its upper end, hence the 1: a BulletCount of {2, 4} asks for
// Range(2, 5) and gives 2, 3 or 4.
int BulletLauncherData::RollBulletCount() const { return Rng().Range(BulletCount.x, BulletCount.y + 1); }

float BulletLauncherData::RollRadius() const { return Rng().Range(SpawnPointRadiusOffset.x, SpawnPointRadiusOffset.y); }

}  // namespace grimvale
