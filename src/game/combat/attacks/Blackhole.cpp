/*
 * Looks for foes in a sphere until lifeTime runs out and hands each character found an
 * ExternalForce toward the centre. The map remembers who has been caught and shares each force
 * with its character, so that a death can withdraw it.
 */
#include "game/combat/attacks/Blackhole.h"

#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/combat/attacks/HurtBoxQueries.h"
#include "game/data/tables/CharacterData.h"

namespace grimvale {

REGISTER_CLASS(Blackhole);

void Blackhole::Describe(Schema<Blackhole>& schema) {
  schema.Field("pullPower", &Blackhole::pullPower);
  schema.Field("radius", &Blackhole::radius);
  schema.Field("duration", &Blackhole::duration);
  schema.Field("lifeTime", &Blackhole::lifeTime);
}

void Blackhole::SetOwner(GameActor* gameActor) { owner = gameActor; }

void Blackhole::Update() {
  constexpr float kScanInterval = 0.2f;
  // Captures stop before the pulls do: enabled at 10 with a lifeTime and a duration of 2, it can
  // catch someone at 11.9 whose pull lasts until 13.9.
  if (Now() >= startLifeTime + lifeTime || Now() <= lastTickedTime + kScanInterval) return;
  lastTickedTime = Now();
  if (!owner || !owner->owner) return;
  for (GameActor* actor : FindDefenders(GetScene(), Shape::Sphere(Position(), radius), owner->owner)) {
    if (CharacterActor* character = actor->AsCharacter()) Capture(*character);
  }
}

void Blackhole::Capture(CharacterActor& character) {
  const CharacterData* row = character.GetCharacterData();
  // A pull that has run out stays in the map, which is what keeps a character from being caught
  // twice in one activation.
  if (!row || !row->CanKnockback || ExternalForceCharacterPairs.contains(&character)) return;
  const auto force = std::make_shared<ExternalForce>(
      ExternalForce{.pullPoint = Position(), .duration = duration, .startTime = Now(), .power = pullPower});
  character.AddExternalNavmeshForce(force);
  ExternalForceCharacterPairs[&character] = force;
  character.OnDeathEvent.SubscribeOnce(this, &Blackhole::RemoveGameActor);
}

void Blackhole::RemoveGameActor(const AttackMessage* attackMessage) {
  if (!attackMessage) return;
  // Taking the entry out keeps its key and force at hand for the clean-up. Only Capture fills the
  // map, and only with characters.
  const auto pair = ExternalForceCharacterPairs.extract(attackMessage->defender);
  if (!pair) return;
  CharacterActor& character = *pair.key()->AsCharacter();
  character.RemoveExternamlNavmeshForce(pair.mapped().get());
  character.OnDeathEvent.Unsubscribe(this, &Blackhole::RemoveGameActor);
}

}  // namespace grimvale
