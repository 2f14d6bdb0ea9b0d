#include "game/data/saves/RuneSaveData.h"

#include "engine/core/Math.h"
#include "engine/scene/Schema.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/Icons.h"
#include "game/data/tables/RuneData.h"

namespace grimvale {

using namespace engine;

void RuneSaveData::Describe(Schema<RuneSaveData>& schema) { schema.Field("amount", &RuneSaveData::amount); }

void RuneSaveData::SaveAllRuneSaveDatas() {
  for (const RuneData* rune : AllRows<RuneData>()) {
    if (const auto stack = Find(rune->ID)) stack->Store();
  }
}

std::string RuneSaveData::GetItemName() const {
  const RuneData* rune = FindRow<RuneData>(GetID());
  return rune ? rune->Key : "";
}

const Sprite* RuneSaveData::GetSpriteIcon() const { return LoadIcon(RuneData::RuneIcons, KEY); }

int RuneSaveData::GetMaxTier() const { return static_cast<int>(AllRows<RuneData>().size()); }

void RuneSaveData::Settle() { HoldWithin(amount, int64_t{0}, std::numeric_limits<int64_t>::max(), "amount"); }

void RuneSaveData::ChangeAmount(int change) {
  amount = AddSaturated(amount, change);
  Store();
  OnAmountChanged.Raise();
}

void RuneSaveData::DeductAmountWithNoSave(int count) { amount = AddSaturated(amount, -int64_t{count}); }

void RuneSaveData::SetAmountWithSave(int64_t count) {
  amount = count;
  Store();
}

}  // namespace grimvale
