/*
 * Keeps the player's rune stacks, one record per rune with the row's number as its key, and looks
 * up name and icon through that key. Amounts saturate at the top and stop at 0 below. ChangeAmount
 * and SetAmountWithSave store at once, while DeductAmountWithNoSave leaves that to a later store.
 */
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
    // Runes without a stack are skipped, so no empty records are made.
    if (const auto stack = Find(rune->ID)) stack->Store();
  }
}

std::string RuneSaveData::GetItemName() const {
  const RuneData* rune = FindRow<RuneData>(GetID());
  return rune ? rune->Key : "";
}

const Sprite* RuneSaveData::GetSpriteIcon() const { return LoadIcon(RuneData::RuneIcons, KEY); }

int RuneSaveData::GetMaxTier() const { return static_cast<int>(AllRows<RuneData>().size()); }

// Play never leaves a stack below 0, so a stored one below it is damage.
void RuneSaveData::Settle() {
  HoldWithin(amount, int64_t{0}, std::numeric_limits<int64_t>::max(), "amount");
  if (!FindRow<RuneData>(GetID())) WarnNoRow("the key", KEY);
}

void RuneSaveData::ChangeAmount(int change) {
  // Taking 5 from a stack of 3 leaves 0, not -2.
  amount = std::max<int64_t>(AddSaturated(amount, change), 0);
  Store();
  OnAmountChanged.Raise();
}

// Widened before the minus sign, since the lowest int has no positive counterpart in an int.
void RuneSaveData::DeductAmountWithNoSave(int count) { amount = std::max<int64_t>(AddSaturated(amount, -int64_t{count}), 0); }

void RuneSaveData::SetAmountWithSave(int64_t count) {
  amount = std::max<int64_t>(count, 0);
  Store();
}

}  // namespace grimvale
