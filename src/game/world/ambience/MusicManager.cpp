#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/data/tables/AreaData.h"
#include "game/services/TemplateNames.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

/// Puts the area's music in place, and lets it play on from one area into the next.
class MusicManager : public Component {
  void Enabled() override { Listen(LevelManager::OnDungeonCleared, &MusicManager::SetMusic); }

  void SetMusic() {
    const int id = LevelManager::CurrentArea()->MusicID;
    if (std::exchange(cachedMusicID, id) == id && clonedMusicGameobject) return;
    if (clonedMusicGameobject) clonedMusicGameobject->Destroy();
    clonedMusicGameobject = &GetScene().Instantiate(id == 1 ? named::Music_BossBattle : named::Music_Default, {&Object()});
  }

  int cachedMusicID = 0;
  Ref<GameObject> clonedMusicGameobject;
};

REGISTER_CLASS(MusicManager);

}  // namespace grimvale
