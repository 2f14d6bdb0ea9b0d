#pragma once

#include "game/world/props/MapPropBase.h"

namespace grimvale {

struct AreaData;

/// Takes the player to another area when the hero walks in. Leaving a home costs stamina.
class AreaSwitcher : public MapPropBase {
 public:
  static void Describe(Schema<AreaSwitcher>& schema);

  /// Sets where it leads and makes its label. With no area it reads "Coming Soon".
  virtual void BindAreaData(const grimvale::AreaData* area);

  const grimvale::AreaData* AreaData = nullptr;
  /// Where the hero is placed when this is the start point.
  Ref<GameObject> spawnPoint;

 protected:
  void Start() override {}
  void OnPlayerEnter() override;
  void OnPlayerExit() override { triggered = false; }

  bool triggered = false;

 private:
  void SwitchArea();
};

/// Where the hero enters a level. It leads nowhere.
class StartPoint : public AreaSwitcher {
 public:
  static void Describe(Schema<StartPoint>& schema);

 private:
  void OnPlayerEnter() override {}
};

/// Leads to the next area.
class ExitPoint : public AreaSwitcher {
 public:
  static void Describe(Schema<ExitPoint>& schema);

 private:
  void Start() override;
};

}  // namespace grimvale
