/*
 * Fits a chain and its damage zone between two moving actors. Each Update first lets the base run
 * the cooldown, then moves the start point to the hand of the owner's owner and the end point to
 * just above the owner, and finally lays the hit box between them. This does not depend on
 * `isCasting`, so the chain follows outside a cast too.
 */
#include "game/characters/skills/chains/SkillController_FireChain.h"

#include "engine/render/effects/LineEffect.h"
#include "engine/scene/Schema.h"
#include "game/characters/heroes/views/CharacterView_Grimvale.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/attacks/AttackDamageOverTime.h"

namespace grimvale {
namespace {

constexpr float kZoneHeight = 2;

// Gives null when there is no actor, he is not a character, his view is of another kind or the off
// hand is empty. The start point then stays where it was.
const GameObject* LeftHandOf(GameActor* actor) {
  const CharacterActor* character = actor ? actor->AsCharacter() : nullptr;
  const auto* view = character ? dynamic_cast<CharacterView_Grimvale*>(character->GetCharacterView()) : nullptr;
  return view ? view->OffHand.Get() : nullptr;
}

}  // namespace

REGISTER_CLASS(SkillController_FireChain);

void FireChain::Describe(Schema<FireChain>& schema) {
  schema.Field("curvedChain", &FireChain::curvedChain);
  schema.Field("startPoint", &FireChain::startPoint);
  schema.Field("endPoint", &FireChain::endPoint);
  schema.Field("attackDamageOverTime", &FireChain::attackDamageOverTime);
  schema.Field("hitBox", &FireChain::hitBox);
  schema.Field("startTarget", &FireChain::startTarget);
  schema.Field("endTarget", &FireChain::endTarget);
}

void SkillController_FireChain::Describe(Schema<SkillController_FireChain>& schema) {
  schema.Extends<SkillControllerBase>();
  schema.Field("fireChain", &SkillController_FireChain::fireChain);
}

void SkillController_FireChain::Update() {
  // Without this call the override would stop the cooldown from running down.
  SkillControllerBase::Update();
  if (!owner || fireChain.endTarget != GameActorTarget::EquipmentOwner) return;
  if (const GameObject* hand = LeftHandOf(owner->owner)) fireChain.startPoint->SetPosition(hand->Position());
  const Vec3 start = fireChain.startPoint->Position(), end = owner->Position() + kUp;
  fireChain.endPoint->SetPosition(end);
  // The box is centred and then scaled along z: for ends at z 0 and z 6 the centre is at 3 and the
  // length is 6, so it reaches exactly from one to the other.
  fireChain.hitBox->SetPosition((start + end) / 2.f);
  fireChain.hitBox->SetLocalScale({1, kZoneHeight, Distance(start, end)});
  // The heading from the end to the start, with 0 along +z: a start 3 units along +x gives
  // atan2(3, 0), which is 90 degrees. Only the yaw is set, so the box stays level even when the
  // ends differ in height.
  fireChain.hitBox->SetRotation(Yaw(glm::degrees(std::atan2(start.x - end.x, start.z - end.z))));
}

}  // namespace grimvale
