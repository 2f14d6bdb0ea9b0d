/*
 * Sizes the light once per built level and moves it to the hero every frame.
 */
#include "game/world/levels/CameraLightRadius.h"

#include "engine/scene/Schema.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/tables/AreaData.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

REGISTER_CLASS(CameraLightRadius);

void CameraLightRadius::Describe(Schema<CameraLightRadius>& schema) {
  schema.Field("quadLightRadius", &CameraLightRadius::quadLightRadius);
}

void CameraLightRadius::Enabled() { Listen(LevelManager::OnDungeonCreated, &CameraLightRadius::SetLightRadius); }

void CameraLightRadius::SetLightRadius() {
  // A LightRadius of 6 gives a scale of 6. The current area must be set before the event is
  // raised.
  quadLightRadius->SetLocalScale(Vec3(static_cast<float>(LevelManager::CurrentArea()->LightRadius)));
}

// Runs after the Update calls of the frame, so the light does not trail behind a hero who moved in
// them.
void CameraLightRadius::LateUpdate() {
  if (HeroPlayer::instance) quadLightRadius->SetPosition(HeroPlayer::instance->Position());
}

}  // namespace grimvale
