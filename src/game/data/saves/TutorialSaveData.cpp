/*
 * Keeps the single onboarding record, which is found under the fixed key keyRef. Creating it and
 * skipping the onboarding share one path that differs in a single flag. Kills are counted and
 * stored one at a time until the limit.
 */
#include "game/data/saves/TutorialSaveData.h"

#include "engine/scene/Schema.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

using namespace engine;

void TutorialSaveData::Describe(Schema<TutorialSaveData>& schema) {
  schema.Field("OnboardingCompleted", &TutorialSaveData::OnboardingCompleted);
  schema.Field("EquipmentPickedUp", &TutorialSaveData::EquipmentPickedUp);
  schema.Field("EquipmentEquipped", &TutorialSaveData::EquipmentEquipped);
  schema.Field("DragToMoveCompleted", &TutorialSaveData::DragToMoveCompleted);
  schema.Field("Forest1TutorialCompleted", &TutorialSaveData::Forest1TutorialCompleted);
  schema.Field("KillCount", &TutorialSaveData::KillCount);
}

std::shared_ptr<TutorialSaveData> TutorialSaveData::Find() {
  return SaveHandler::Instance()->GetWithKey<TutorialSaveData>(keyRef);
}

void TutorialSaveData::CreateOnce(bool completed) {
  if (Find()) return;
  const auto tutorial = std::make_shared<TutorialSaveData>();
  // Replaces the key set by the constructor, because Find looks under keyRef; it must be done
  // before Store.
  tutorial->KEY = keyRef;
  tutorial->OnboardingCompleted = completed;
  tutorial->Store();
}

void TutorialSaveData::Settle() { HoldWithin(KillCount, 0, LastKill, "KillCount"); }

void TutorialSaveData::AddKillCount() {
  // The step from 20 to 21 is the last one stored; later kills return here without a write.
  if (KillCount >= LastKill) return;
  KillCount++;
  Store();
}

}  // namespace grimvale
