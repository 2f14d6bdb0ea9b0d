/*
 * Halts a game whose save or store cannot be used and tells the player why. Refuse passes a
 * refusal to the one instance, and Show freezes time and fills the window according to the fault.
 * From there the player can quit or, for some faults, have StartOver set the save aside first.
 */
#include "game/shell/SaveRefusedView.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/interface/text/StringExtension.h"
#include "game/services/Cloud.h"

namespace grimvale {
namespace {

using backend::StoreFault;

/// The part of the terms that tells one fault from another.
std::string_view TermOf(StoreFault fault) {
  // Without a default, a compiler can warn when a new fault is not handled; Unusable leaves the
  // switch for the return below.
  switch (fault) {
    case StoreFault::Damaged: return "Damaged";
    case StoreFault::Newer: return "Newer";
    case StoreFault::Full: return "Full";
    case StoreFault::ReadOnly: return "ReadOnly";
    case StoreFault::InUse: return "InUse";
    case StoreFault::Unusable: break;
  }
  return "Unusable";
}

}  // namespace

REGISTER_CLASS(SaveRefusedView);

void SaveRefusedView::Describe(Schema<SaveRefusedView>& schema) {
  schema.Field("window", &SaveRefusedView::window);
  schema.Field("titleText", &SaveRefusedView::titleText);
  schema.Field("messageText", &SaveRefusedView::messageText);
  schema.Field("detailText", &SaveRefusedView::detailText);
  schema.Field("quitButton", &SaveRefusedView::quitButton);
  schema.Field("startOverButton", &SaveRefusedView::startOverButton);
}

// Does nothing while there is no instance, so the view has to exist before the first check that
// may refuse.
void SaveRefusedView::Refuse(const SaveRefusal& refusal) {
  if (instance) instance->Show(refusal);
}

void SaveRefusedView::Start() {
  quitButton->onClick.Subscribe(this, [this] { GetScene().RequestQuit(); });
  startOverButton->onClick.Subscribe(this, &SaveRefusedView::StartOver);
}

void SaveRefusedView::Show(const SaveRefusal& refusal) {
  // The first refusal stays on screen; later ones are dropped, so they cannot replace the cause
  // with a consequence.
  if (std::exchange(shown, true)) return;
  GetTime().scale = 0;
  const std::string_view term = TermOf(refusal.fault);
  // Newer looks up "SaveRefused_Newer_Title" and "SaveRefused_Newer", so a new term needs both
  // texts.
  titleText->SetText(StringExtension::Translate(fmt::format("SaveRefused_{}_Title", term)));
  messageText->SetText(StringExtension::Translate(fmt::format("SaveRefused_{}", term)));
  detailText->SetText(refusal.what);
  // Only a save that is there, and whole enough to be copied, can be set aside.
  startOverButton->Object().SetActive(refusal.fault == StoreFault::Damaged || refusal.fault == StoreFault::Newer);
  window->SetActive(true);
}

void SaveRefusedView::StartOver() {
  // Hidden before the attempt and not shown again even if it fails, so the save is set aside at
  // most once; quitting remains.
  startOverButton->Object().SetActive(false);
  try {
    const std::string kept = Cloud::Get().StartOver();
    // An empty result means that nothing was kept; otherwise it is put into the message to tell
    // the player what was.
    messageText->SetText(kept.empty() ? StringExtension::Translate("SaveRefused_StartedOverWithNothingKept")
                                      : StringExtension::Format(StringExtension::Translate("SaveRefused_StartedOver"), {kept}));
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    messageText->SetText(StringExtension::Translate("SaveRefused_CannotStartOver"));
    detailText->SetText(error.what());
  }
}

}  // namespace grimvale
