/*
 * Stores the haptics switch as an integer preference and keeps the button's cross sign in step
 * with it.
 */
#include "game/services/device/HapticPreference.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "game/services/Stage.h"

namespace grimvale {

REGISTER_CLASS(HapticPreference);

void HapticPreference::Describe(Schema<HapticPreference>& schema) {
  schema.Field("crossSign", &HapticPreference::crossSign);
  schema.Field("button", &HapticPreference::button);
}

bool HapticPreference::AreHapticsEnabled() {
  // Only a stored 1 counts as on; without a stored value the default gives 0, so haptics are off.
  return Stage::GetScene().Get<Preferences>().GetInt(HapticPrefKey, DefaultHapticState ? 1 : 0) == 1;
}

void HapticPreference::Start() {
  button->onClick.Subscribe(this, &HapticPreference::Toggle);
  crossSign->SetActive(!AreHapticsEnabled());
}

void HapticPreference::Toggle() {
  Preferences& preferences = GetScene().Get<Preferences>();
  preferences.SetInt(HapticPrefKey, AreHapticsEnabled() ? 0 : 1);
  preferences.Flush();
  // Reads the preference back after the write, so the sign shows the stored state: going from 0 to
  // 1 hides it.
  crossSign->SetActive(!AreHapticsEnabled());
}

}  // namespace grimvale
