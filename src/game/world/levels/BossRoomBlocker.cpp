/*
 * Opens the way by switching off the listed gates at a boss's death or when a wave mode unlocks
 * the exit. Either event is enough, and a second one changes nothing.
 */
#include "game/world/levels/BossRoomBlocker.h"

#include "engine/scene/Schema.h"
#include "game/characters/enemies/Boss.h"
#include "game/world/modes/GameMode_WaveBase.h"

namespace grimvale {

REGISTER_CLASS(BossRoomBlocker);

void BossRoomBlocker::Describe(Schema<BossRoomBlocker>& schema) { schema.Field("blockers", &BossRoomBlocker::blockers); }

void BossRoomBlocker::Enabled() {
  Listen(Boss::OnBossDeath, &BossRoomBlocker::HideBlockers);
  Listen(GameMode_WaveBase::InvokeUnlockExitPoint, &BossRoomBlocker::HideBlockers);
}

void BossRoomBlocker::HideBlockers() {
  for (GameObject* blocker : blockers) blocker->SetActive(false);
}

}  // namespace grimvale
