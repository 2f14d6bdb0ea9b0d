/*
 * Binds the columns of a hero, enemy or boss row. Numbers are stored as the whole numbers of the
 * table, and scaling is left to the readers: an AttackRange of 1500 stays 1500 in the field and
 * becomes 1.5 units in GetAttackRange.
 */
#include "game/data/tables/CharacterData.h"

#include "engine/scene/Schema.h"

namespace grimvale {

using namespace engine;

// The quoted names are separate from the C++ members, so renaming a member does not rename its
// column. A new field needs its own line here to be bound.
void CharacterData::Describe(Schema<CharacterData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("Health", &CharacterData::Health);
  schema.Field("Attack", &CharacterData::Attack);
  schema.Field("MovementSpeed", &CharacterData::MovementSpeed);
  schema.Field("AttackTargets", &CharacterData::AttackTargets);
  schema.Field("PrefabPath", &CharacterData::PrefabPath);
  schema.Field("TargetTag", &CharacterData::TargetTag);
  schema.Field("AttackCooldown", &CharacterData::AttackCooldown);
  schema.Field("ScanRange", &CharacterData::ScanRange);
  schema.Field("AttackRange", &CharacterData::AttackRange);
  schema.Field("CanTurnElite", &CharacterData::CanTurnElite);
  schema.Field("CanKnockback", &CharacterData::CanKnockback);
  schema.Field("StaggerResistance", &CharacterData::StaggerResistance);
  schema.Field("BioMass", &CharacterData::BioMass);
  schema.Field("KnockBackResistance", &CharacterData::KnockBackResistance);
  schema.Field("Unique", &CharacterData::Unique);
  schema.Field("IsBoss", &CharacterData::IsBoss);
  schema.Field("IsFlying", &CharacterData::IsFlying);
  schema.Field("Unstoppable", &CharacterData::Unstoppable);
}

}  // namespace grimvale
