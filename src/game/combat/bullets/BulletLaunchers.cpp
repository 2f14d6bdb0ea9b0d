/*
 * Turns launch patterns into bullets taken from the pool. The action launchers work out slots,
 * each a position and a rotation, and send them through Launch, which adds the owner and the
 * target setting. Cone and scatter fix their slots up front and let FireBullet space them out in
 * time, while the projectile launcher works out each volley as it is due and fires it in one go.
 * The launcher by distance is a plain component that watches its own movement.
 */
#include "game/combat/bullets/BulletLaunchers.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/bullets/Bullet.h"
#include "game/combat/pool/PoolingSystem.h"

namespace grimvale {
namespace {

// Lays a flat point on the ground plane: its y becomes z, and the height is 0.
Vec3 OnGround(Vec2 point) { return {point.x, 0.f, point.y}; }

}  // namespace

REGISTER_CLASS(ActionEvent_BulletLauncher_Cone);
REGISTER_CLASS(ActionEvent_BulletLauncher_Projectile);
REGISTER_CLASS(ActionEvent_BulletLauncher_Scatter);
REGISTER_CLASS(BulletLauncher_ByDistance);

void ActionEvent_BulletLauncherBase::Describe(Schema<ActionEvent_BulletLauncherBase>& schema) {
  schema.Extends<GameActorAction>();
  schema.Field("bulletPrefab", &ActionEvent_BulletLauncherBase::bulletPrefab);
  schema.Field("forceIgnoreTarget", &ActionEvent_BulletLauncherBase::forceIgnoreTarget);
  schema.Field("LaunchVisuals", &ActionEvent_BulletLauncherBase::LaunchVisuals);
  schema.Field("bulletLauncherData", &ActionEvent_BulletLauncherBase::bulletLauncherData);
  schema.Operation("SetBullet", &ActionEvent_BulletLauncherBase::SetBullet);
}

// The overrides call this first, since they go on to dereference these fields.
void ActionEvent_BulletLauncherBase::Validate(const Json& fields, Reader&) {
  if (!bulletPrefab || !bulletLauncherData) fields.Fail("it needs a \"bulletPrefab\" and a \"bulletLauncherData\"");
}

// Takes the slots by value, because the routine outlives the call that started it and a reference
// would dangle after the first wait. With a FireInterval of 0.1, three bullets leave at about 0,
// 0.1 and 0.2 seconds.
Routine ActionEvent_BulletLauncherBase::FireBullet(std::vector<FirePointSetting> fpSettings) {
  for (const FirePointSetting& slot : fpSettings) {
    Launch(slot.spawnPosition, slot.spawnRotation);
    co_await Seconds{bulletLauncherData->FireInterval};
  }
}

void ActionEvent_BulletLauncherBase::Launch(Vec3 position, Quat rotation) const {
  PoolingSystem::LaunchBullet(*bulletPrefab, position, rotation, owner, forceIgnoreTarget);
}

Vec3 ActionEvent_BulletLauncherBase::FirePoint() const { return Position() + Object().Rotation() * bulletLauncherData->Offset; }

Vec3 ActionEvent_BulletLauncherBase::WearerPosition() const {
  if (!owner) return Position();
  return owner->owner ? owner->owner->Position() : owner->Position();
}

void ActionEvent_BulletLauncher_Cone::DoAction() {
  RunCachedAction();
  const BulletLauncherData& data = *bulletLauncherData;
  // Position and direction are read once here, so a launcher that moves or turns while firing does
  // not bend the cone. FirePointType, Offset and the radius play no part.
  StartRoutine(FireBullet(
      PoolingSystem::GetFirePoint_Cone(Position(), Object().Forward(), data.RollBulletCount(), data.ArcAngle, data.DistanceGap)));
}

void ActionEvent_BulletLauncher_Projectile::Describe(Schema<ActionEvent_BulletLauncher_Projectile>& schema) {
  schema.Extends<ActionEvent_BulletLauncherBase>();
  schema.Field("randomAngle", &ActionEvent_BulletLauncher_Projectile::randomAngle);
}

void ActionEvent_BulletLauncher_Projectile::Validate(const Json& fields, Reader& reader) {
  ActionEvent_BulletLauncherBase::Validate(fields, reader);
  const BulletLauncherData& data = *bulletLauncherData;
  if (data.FirePointType == SpawnPointType::Firepoint && data.BulletCount.y == 1 && data.ArcAngle != 0) {
    fields.Fail("a single shot misses by half the \"ArcAngle\": leave that at 0, and use \"randomAngle\" for spread");
  }
}

void ActionEvent_BulletLauncher_Projectile::DoAction() {
  if (!Object().IsActive()) return;
  RunCachedAction();
  StartRoutine(LaunchSequence());
}

Routine ActionEvent_BulletLauncher_Projectile::LaunchSequence() {
  for (int left = bulletLauncherData->LaunchCount; left > 0; left--) {
    LaunchVisuals.Raise();
    LaunchVolley();
    // Leaves out the wait after the last volley.
    if (left == 1) break;
    // Keeps volleys in separate frames even when LaunchInterval is 0.
    co_await NextFrame{};
    co_await Seconds{bulletLauncherData->LaunchInterval};
  }
}

void ActionEvent_BulletLauncher_Projectile::LaunchVolley() {
  const BulletLauncherData& data = *bulletLauncherData;
  const int count = data.RollBulletCount();
  const std::optional<Vec3> centre = VolleyCentre(data.RollRadius());
  // Skips just this volley. The sequence goes on, and a later volley may find a target.
  if (!centre) return;
  for (const FirePointSetting& slot : PoolingSystem::GetFireArc(*centre, Object().Forward(), count, data.ArcAngle)) {
    // In Target mode all bullets of the volley fly parallel, along the line from owner to target,
    // and `randomAngle` is ignored. VolleyCentre has already made sure that both exist. Otherwise
    // a `randomAngle` of 10 turns each bullet by -10 to 10 degrees from its place in the fan.
    const Vec3 direction = data.FirePointType == SpawnPointType::Target
                               ? owner->Target->Position() - owner->Position()
                               : Yaw(Rng().Range(-randomAngle, randomAngle)) * slot.spawnRotation * kForward;
    Launch(slot.spawnPosition, LookRotation(direction));
  }
}

std::optional<Vec3> ActionEvent_BulletLauncher_Projectile::VolleyCentre(float radius) const {
  const BulletLauncherData& data = *bulletLauncherData;
  switch (data.FirePointType) {
    case SpawnPointType::Firepoint: return FirePoint();
    case SpawnPointType::Target:
      if (!owner || !owner->Target) return {};
      // The point may lie anywhere in the disc, so the radius is the greatest distance from the
      // target, not the exact one.
      return owner->Target->Position() + radius * OnGround(Rng().InsideUnitCircle());
    case SpawnPointType::Owner: {
      // An ArcAngle of 90 picks a direction within 45 degrees either side of straight ahead; 0
      // keeps straight ahead.
      const float turn = data.ArcAngle > 0 ? Rng().Range(-data.ArcAngle / 2.f, data.ArcAngle / 2.f) : 0.f;
      // The offset is added in world axes here, whereas FirePoint turns it with the launcher.
      return WearerPosition() + radius * (Yaw(turn) * Object().Forward()) + data.Offset;
    }
    // Vector3Zero and OwnerOwnerTarget have no case of their own here and use the launcher's
    // position, without the offset.
    default: return Position();
  }
}

void ActionEvent_BulletLauncher_Scatter::Validate(const Json& fields, Reader& reader) {
  ActionEvent_BulletLauncherBase::Validate(fields, reader);
  if (bulletPrefab->FliesAhead()) fields.Fail("scattered bullets all face north, so they must aim themselves or stand still");
}

void ActionEvent_BulletLauncher_Scatter::DoAction() {
  RunCachedAction();
  // A negative count must be raised to 0 before the cast, or it would become a huge size.
  std::vector<FirePointSetting> slots(static_cast<size_t>(std::max(bulletLauncherData->RollBulletCount(), 0)));
  for (FirePointSetting& slot : slots) {
    const float radius = bulletLauncherData->RollRadius();
    // Normalizing moves the point to the rim of the circle, so the bullet appears at exactly the
    // rolled radius. With a range of {2, 4} nothing appears closer than 2 to the centre. The slots
    // keep their default rotation.
    slot.spawnPosition = ScatterCentre() + radius * OnGround(Normalized(Rng().InsideUnitCircle()));
  }
  if (!slots.empty()) StartRoutine(FireBullet(std::move(slots)));
}

Vec3 ActionEvent_BulletLauncher_Scatter::ScatterCentre() const {
  const BulletLauncherData& data = *bulletLauncherData;
  switch (data.FirePointType) {
    case SpawnPointType::Owner: return WearerPosition() + data.Offset;
    case SpawnPointType::Vector3Zero: return data.Offset;
    case SpawnPointType::OwnerOwnerTarget:
      // Any missing link in the chain falls back to the launcher's own fire point.
      return owner && owner->owner && owner->owner->Target ? owner->owner->Target->Position() + data.Offset : FirePoint();
    default: return FirePoint();
  }
}

void BulletLauncher_ByDistance::Describe(Schema<BulletLauncher_ByDistance>& schema) {
  schema.Field("owner", &BulletLauncher_ByDistance::owner);
  schema.Field("bulletPrefab", &BulletLauncher_ByDistance::bulletPrefab);
  schema.Field("distanceThreshold", &BulletLauncher_ByDistance::distanceThreshold);
  schema.Field("forceIgnoreTarget", &BulletLauncher_ByDistance::forceIgnoreTarget);
  schema.Operation("LaunchBullet", &BulletLauncher_ByDistance::LaunchBullet);
}

void BulletLauncher_ByDistance::Validate(const Json& fields, Reader&) {
  if (!owner || !bulletPrefab) fields.Fail("it needs an \"owner\" and a \"bulletPrefab\"");
}

void BulletLauncher_ByDistance::Update() {
  // Measures the straight line from the last launch, not the path walked. With a threshold of 1, a
  // jump of 2.5 in one frame fires one bullet, and measuring starts again from the new place.
  if (Distance(Position(), lastRecordedPosition) >= distanceThreshold) LaunchBullet();
}

void BulletLauncher_ByDistance::LaunchBullet() {
  PoolingSystem::LaunchBullet(*bulletPrefab, Position(), Object().Rotation(), owner, forceIgnoreTarget);
  // A launch called from outside restarts the distance as well.
  lastRecordedPosition = Position();
}

}  // namespace grimvale
