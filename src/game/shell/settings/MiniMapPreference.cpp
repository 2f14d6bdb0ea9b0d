/*
 * Steps the minimap style through its choices at each press, keeps it in the preferences and tells
 * listeners. The label is drawn from the style's name.
 */
#include "game/shell/settings/MiniMapPreference.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

REGISTER_CLASS(MiniMapPreference);

void MiniMapPreference::Describe(Schema<MiniMapPreference>& schema) {
  schema.Field("miniMapPrefText", &MiniMapPreference::miniMapPrefText);
  schema.Field("toggleButton", &MiniMapPreference::toggleButton);
}

void MiniMapPreference::Start() {
  toggleButton->onClick.Subscribe(this, &MiniMapPreference::Toggle);
  UpdateUI(LoadPreference());
}

// A device with nothing stored counts as "Classic", so its first press gives "Modern".
std::string MiniMapPreference::LoadPreference() const { return GetScene().Get<Preferences>().GetString(kKey, "Classic"); }

void MiniMapPreference::Toggle() {
  const std::string style = LoadPreference();
  // Classic, Modern, Off and round again; an unknown stored style also leads to Classic.
  const std::string next = style == "Classic" ? "Modern" : style == "Modern" ? "Off" : "Classic";
  Preferences& preferences = GetScene().Get<Preferences>();
  preferences.SetString(kKey, next);
  preferences.Flush();
  UpdateUI(next);
  // Raised last, so that a listener that reads the preference finds the new style.
  OnMiniMapViewToggled.Raise();
}

void MiniMapPreference::UpdateUI(const std::string& style) {
  miniMapPrefText->SetText(StringExtension::TranslateOr("MiniMapSetting_Type_" + style, style));
}

}  // namespace grimvale
