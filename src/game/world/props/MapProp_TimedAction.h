#pragma once

#include "game/world/props/MapPropBase.h"

namespace grimvale {

class HeroPlayer;

/// A prop that acts once the hero has stood in it for a while, and then in every frame that he stays.
class MapProp_TimedAction : public MapPropBase {
 public:
  static void Describe(Schema<MapProp_TimedAction>& schema);

  void SetProgressBar();

 protected:
  virtual void DoAction() {}
  void OnPlayerEnter() override;
  void OnPlayerExit() override;
  void Update() override;

  bool playerTriggered = false;
  /// For props that act only once.
  bool actionTriggered = false;
  float progress = 0;
  /// In fiftieths of a second.
  float actionTimeNeed = 100;

 private:
  Ref<HeroPlayer> visitor;
};

}  // namespace grimvale
