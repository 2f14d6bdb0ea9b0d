#pragma once

#include "game/characters/heroes/HeroBase.h"

namespace grimvale {

/// A hero who is only shown: his weapons circle him, but he neither fights nor regenerates.
class HeroRankView : public HeroBase {
 public:
  static void Describe(Schema<HeroRankView>& schema);

  /// Stands that hero's model under `root`. It moves while the game is paused.
  void SpawnHeroView(int heroID);

 private:
  void Update() override {}
  void LateUpdate() override { ArrangeWeaponsInCircle(); }

  /// The templates of the heroes' models, by hero id.
  std::vector<Ref<GameObject>> heroView;
};

}  // namespace grimvale
