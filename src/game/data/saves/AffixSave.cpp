/*
 * Names the members of an affix for the schema and makes new affixes with a random roll.
 */
#include "game/data/saves/AffixSave.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"

namespace grimvale {

using namespace engine;

void AffixSave::Describe(Schema<AffixSave>& schema) {
  schema.Field("Key", &AffixSave::Key);
  schema.Field("rolledValue", &AffixSave::rolledValue);
  schema.Field("isLocked", &AffixSave::isLocked);
  schema.Field("AffixSaveType", &AffixSave::AffixSaveType);
}

AffixSave AffixSave::Roll(std::string key, grimvale::AffixSaveType type) {
  // Range leaves out its upper end, so 101 gives 100 at most.
  return {std::move(key), Rng().Range(1, 101), false, type};
}

}  // namespace grimvale
