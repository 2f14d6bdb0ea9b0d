/*
 * Draws a rune's icon, and for the merge screen also its ID, its amount and its highlight. Bind
 * stores the rune and draws it, RefreshView rereads the saved amount, and a click raises an event
 * that carries the view itself, so one handler can serve many views.
 */
#include "game/equipment/runes/RuneView.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/tables/RuneData.h"

namespace grimvale {

REGISTER_CLASS(RuneViewBase);
REGISTER_CLASS(RuneView);

void RuneViewBase::Describe(Schema<RuneViewBase>& schema) { schema.Field("icon", &RuneViewBase::icon); }

Color RuneViewBase::Tint(bool held) { return Color::Hex(held ? 0xFFFFFF : 0x444444); }

void RuneViewBase::Bind(const RuneData& rune) { icon->SetSprite(rune.GetIcon()); }

void RuneView::Describe(Schema<RuneView>& schema) {
  schema.Extends<RuneViewBase>();
  schema.Field("idText", &RuneView::idText);
  schema.Field("amountText", &RuneView::amountText);
  schema.Field("highlight", &RuneView::highlight);
  schema.Field("button", &RuneView::button);
}

void RuneView::Start() {
  button->onClick.Subscribe(this, [this] { OnRuneViewClickedEvent.Raise(*this); });
}

void RuneView::Bind(const RuneData& rune) {
  RuneViewBase::Bind(rune);
  runeData = &rune;
  idText->SetText(std::to_string(rune.ID));
  RefreshView();
}

void RuneView::RefreshView() {
  // Before Bind there is no rune to look up.
  if (!runeData) return;
  const auto stack = RuneSaveData::Find(runeData->ID);
  icon->SetColor(Tint(stack != nullptr));
  // A stack of 4 reads x4, and a rune without a save record has no text.
  amountText->SetText(stack ? fmt::format("x{}", stack->amount) : "");
}

}  // namespace grimvale
