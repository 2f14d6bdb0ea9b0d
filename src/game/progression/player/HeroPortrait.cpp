/*
 * Puts the selected hero's icon on the image of the same object, once on enabling and again
 * whenever a hero is built.
 */
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/interface/UIController.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

/// Keeps the image beside it showing the selected hero.
class HeroPortrait : public Component {
 public:
  static void Describe(Schema<HeroPortrait>& schema) {}

 private:
  void Enabled() override {
    Listen(LevelManager::OnHeroBuilt, &HeroPortrait::Refresh);
    // The event tells only of later heroes, so the present one is drawn here.
    Refresh();
  }

  void Refresh() { GetComponent<Image>()->SetSprite(UIController::GetHeroIcon(HeroSaveData::Selected()->ID)); }
};

REGISTER_CLASS(HeroPortrait);

}  // namespace grimvale
