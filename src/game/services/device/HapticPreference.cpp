#include "game/services/device/HapticPreference.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "game/services/Stage.h"

namespace grimvale {

bool HapticPreference::AreHapticsEnabled() { return Stage::GetScene().Get<Preferences>().GetInt(kKey) == 1; }

}  // namespace grimvale
