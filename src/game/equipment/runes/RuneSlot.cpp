/*
 * Draws one rune cell as filled, empty or locked. SetRune falls back to SetEmpty for an ID without
 * a row, and SetLock empties the cell first, so a rune has to be set after the lock.
 */
#include "game/equipment/runes/RuneSlot.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/RuneData.h"
#include "game/equipment/runes/RuneView.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {
namespace {

// Skips a text that was left out, and hides the object of one that has nothing to say.
void Write(Text* text, std::string_view words) {
  if (!text) return;
  text->Object().SetActive(!words.empty());
  text->SetText(words);
}

}  // namespace

REGISTER_CLASS(RuneSlot);

void RuneSlot::Describe(Schema<RuneSlot>& schema) {
  schema.Field("icon", &RuneSlot::icon);
  schema.Field("amountText", &RuneSlot::amountText);
  schema.Field("nameText", &RuneSlot::nameText);
  schema.Field("unlockLevelText", &RuneSlot::unlockLevelText);
  schema.Field("lockIcon", &RuneSlot::lockIcon);
}

void RuneSlot::SetRune(int runeID) {
  const RuneData* rune = FindRow<RuneData>(runeID);
  if (!rune) return SetEmpty();
  icon->Object().SetActive(true);
  icon->SetSprite(rune->GetIcon());
  Write(nameText, rune->Key);
  // Without an amount text the icon's colour is left as it was.
  if (!amountText) return;
  const bool held = RuneSaveData::GetOrCreateRuneSaveData(runeID)->amount > 0;
  // The cell stands for a single rune, so five held still read x1, and none reads a red x0.
  Write(amountText, held ? "x1" : StringExtension::ColorChanged("x0", StringExtension::Red));
  icon->SetColor(RuneViewBase::Tint(held));
}

void RuneSlot::SetEmpty() {
  icon->Object().SetActive(false);
  Write(nameText, "");
  Write(amountText, "");
}

void RuneSlot::SetLock(bool locked, int levelNeeded) {
  SetEmpty();
  Write(unlockLevelText, locked ? fmt::format("Lv. {}", levelNeeded) : "");
  if (lockIcon) lockIcon->Object().SetActive(locked);
}

}  // namespace grimvale
