#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Text;
}

namespace grimvale {

/// Averages the damage that the dummy has lately taken, on game time.
class HomeDPSView : public Component {
 public:
  static void Describe(Schema<HomeDPSView>& schema);

 private:
  struct DamageEvent {
    float time;
    int amount;
  };

  void Enabled() override;
  void Update() override;
  void AccumulateDamage(int amount);
  void RemoveOldEvents();
  void UpdateDPSDisplay();

  Ref<Text> valueText;
  /// The seconds between read-outs, and the seconds that one looks back.
  float updateInterval = 0.5f, sampleDuration = 5;

  std::deque<DamageEvent> damageEvents;
  float nextUpdateTime = 0;
};

}  // namespace grimvale
