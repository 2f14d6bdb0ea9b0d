/*
 * Keeps a sliding window of the dummy's recent hits and prints their damage per second at a fixed
 * interval. Hits are stored as they arrive, and Update only decides when to print.
 */
#include "game/equipment/figures/HomeDPSView.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/characters/enemies/Dummy.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

REGISTER_CLASS(HomeDPSView);

void HomeDPSView::Describe(Schema<HomeDPSView>& schema) {
  schema.Field("valueText", &HomeDPSView::valueText);
  schema.Field("updateInterval", &HomeDPSView::updateInterval);
  schema.Field("sampleDuration", &HomeDPSView::sampleDuration);
}

void HomeDPSView::Enabled() {
  Listen(Dummy::OnDummyDamageTaken, &HomeDPSView::AccumulateDamage);
  nextUpdateTime = Now() + updateInterval;
}

void HomeDPSView::Update() {
  if (Now() < nextUpdateTime) return;
  nextUpdateTime = Now() + updateInterval;
  UpdateDPSDisplay();
}

void HomeDPSView::AccumulateDamage(int amount) {
  damageEvents.push_back({Now(), amount});
  RemoveOldEvents();
}

// Hits are added in order of time, so the oldest is in front and the loop can stop at the first
// recent one.
void HomeDPSView::RemoveOldEvents() {
  while (!damageEvents.empty() && damageEvents.front().time < Now() - sampleDuration) damageEvents.pop_front();
}

void HomeDPSView::UpdateDPSDisplay() {
  // Needed here too, as old hits must also expire when no new ones come in.
  RemoveOldEvents();
  float sum = 0;
  for (const DamageEvent& hit : damageEvents) sum += static_cast<float>(hit.amount);
  // Until the window fills, the time since the oldest hit divides: 10 and 20 damage, the first 3
  // seconds ago, give 10.0. A window of 0 prints 0.
  const float window = damageEvents.empty() ? 0 : std::min(sampleDuration, Now() - damageEvents.front().time);
  valueText->SetText("DPS: " + StringExtension::FixedPoint(window > 0 ? sum / window : 0, 1));
}

}  // namespace grimvale
