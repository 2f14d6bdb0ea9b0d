/*
 * Checks an attack's fields against its row and its place in the object tree, and reports problems
 * through fields.Fail. ValidateTrigger builds on ValidateRide, which builds on ValidateRow, so an
 * attack calls just the widest one that suits it.
 */
#include "engine/core/Json.h"
#include "engine/physics/Collider.h"
#include "game/combat/attacks/Attack.h"
#include "game/combat/bullets/Bullet.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/text/StringConst.h"

namespace grimvale {

const AttackData* Attack::ValidateRow(const Json& fields) const {
  // Preloaded templates are read before the tables; the content check reads them all again afterwards.
  if (!IsTableLoaded<AttackData>()) return nullptr;
  const AttackData* row = FindRow<AttackData>(sourceKey);
  if (!row) fields.Fail(fmt::format("\"sourceKey\" must name an AttackData row, and \"{}\" does not", sourceKey));
  return row;
}

// Passing no bullet makes every row tagged FireArms fail here. Attacks with a cachedBullet
// override this and pass their own.
void Attack::Validate(const Json& fields, Reader&) { ValidateRide(fields, nullptr); }

void Attack::ValidateRide(const Json& fields, const Bullet* cachedBullet) const {
  const AttackData* row = ValidateRow(fields);
  if (row && !cachedBullet && row->HasTag(StringConst::FireArms)) {
    fields.Fail("a row tagged \"FireArms\" hits only through an attack with a \"cachedBullet\"");
  }
}

void Attack::ValidateTrigger(const Json& fields, const Bullet* cachedBullet) const {
  ValidateRide(fields, cachedBullet);
  // One trigger among the object's colliders is enough.
  if (!std::ranges::any_of(Object().GetComponents<Collider>(), &Collider::IsTrigger))
    fields.Fail("it needs a trigger on its own object");
  const Bullet* bullet = Object().GetComponentInParent<Bullet>();
  if (!bullet) return;
  // An empty cachedBullet fails too once there is a bullet above; without one, the check has
  // already ended.
  if (cachedBullet != bullet) fields.Fail("\"cachedBullet\" must be the bullet that it rides on");
  if (!bullet->root || !Object().IsWithin(*bullet->root)) {
    fields.Fail("it belongs under its bullet's \"root\", or it goes on hitting after the bullet has ended");
  }
}

}  // namespace grimvale
