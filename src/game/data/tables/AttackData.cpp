/*
 * Binds the columns of a hit's row and holds the two getters too heavy for the header: a fresh
 * chance roll and a parsed list of stats. The roll keeps nothing between calls, while the list is
 * parsed once and then kept in the row.
 */
#include "game/data/tables/AttackData.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "game/data/tables/Cells.h"

namespace grimvale {

using namespace engine;

void AttackData::Describe(Schema<AttackData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("Tags", &AttackData::Tags);
  schema.Field("StaggerRate", &AttackData::StaggerRate);
  schema.Field("HitFXPrefab", &AttackData::HitFXPrefab);
  schema.Field("Knockback", &AttackData::Knockback);
  schema.Field("KnockAway", &AttackData::KnockAway);
  schema.Field("CanProcAbility", &AttackData::CanProcAbility);
  schema.Field("MinDamage", &AttackData::MinDamage);
  schema.Field("MaxDamage", &AttackData::MaxDamage);
  schema.Field("DamageMultiplier", &AttackData::DamageMultiplier);
  schema.Field("PullForce", &AttackData::PullForce);
  schema.Field("IsSkill", &AttackData::IsSkill);
  schema.Field("CanProcSkills", &AttackData::CanProcSkills);
  schema.Field("TickRate", &AttackData::TickRate);
  schema.Field("AttackGroup", &AttackData::AttackGroup);
  schema.Field("CannotCritical", &AttackData::CannotCritical);
  schema.Field("ProcChance", &AttackData::ProcChance);
  schema.Field("MusicNote", &AttackData::MusicNote);
  schema.Field("AddMana", &AttackData::AddMana);
  schema.Field("CameraShakeAmplitude", &AttackData::CameraShakeAmplitude);
  schema.Field("CameraShakeDuration", &AttackData::CameraShakeDuration);
  schema.Field("AnimationPause", &AttackData::AnimationPause);
  schema.Field("Haptic", &AttackData::Haptic);
}

// ProcChance is a percent, so 30 becomes 0.3 and a roll of 0.25 succeeds. Each call draws a new
// number, so ask once per event and keep the answer.
bool AttackData::RollProcChance() const { return Rng().Value() <= static_cast<float>(ProcChance) / 100.f; }

const std::vector<Symbol>& AttackData::GetMultiplierTags() const {
  // The first call writes the kept list even though the method is const; later calls return the
  // same vector, so a change to DamageMultiplier after that is not seen. The entries are views
  // into the cell and become Symbols here. Blank entries are dropped, but a stat listed twice
  // stays twice.
  return multiplierTags.Get([this] {
    const std::vector<std::string_view> entries = ListEntries(DamageMultiplier);
    return std::vector<Symbol>(entries.begin(), entries.end());
  });
}

}  // namespace grimvale
