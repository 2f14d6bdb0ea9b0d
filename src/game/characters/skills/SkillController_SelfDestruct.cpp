/*
 * Trades the caster for a bomb. StartSkill starts the animation and the glow together, and the
 * callback given to PlayAnimation later launches the bullet and then kills the character.
 */
#include "engine/scene/Schema.h"
#include "game/characters/feedback/RenderersFlashTo.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/characters/skills/AnimatedSkill.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/combat/bullets/Bullet.h"
#include "game/combat/pool/PoolingSystem.h"

namespace grimvale {

/// Glows, and at the action point leaves a bomb and dies. The kill is credited to the hero. It costs no mana.
class SkillController_SelfDestruct : public AnimatedSkill {
 public:
  static void Describe(Schema<SkillController_SelfDestruct>& schema) {
    schema.Extends<AnimatedSkill>();
    schema.Field("flashTo", &SkillController_SelfDestruct::flashTo);
    schema.Field("bombBulletPrefab", &SkillController_SelfDestruct::bombBulletPrefab);
  }

  void StartSkill() override {
    PlayAnimation([this] { SelfDestruct(); });
    flashTo->DoFlash();
  }

 private:
  void SelfDestruct() {
    CharacterActor& character = *characterActor;
    // A copy taken before the kill, so the bomb and the message share one spot whatever dying does
    // to the character.
    const Vec3 position = character.Position();
    PoolingSystem::LaunchBullet(*bombBulletPrefab, position, character.Object().Rotation(), owner, false);
    // The hero gets the credit, but the attacker's position is the owner's, or the character's own
    // without an owner. The message lives on the stack, so its address is good only until this
    // method returns.
    AttackMessage message{.attacker = HeroPlayer::instance.Get(),
                          .defender = &character,
                          .defenderPosition = position,
                          .attackerPosition = owner ? owner->Position() : position};
    character.KillGameActor(&message);
  }

  Ref<RenderersFlashTo> flashTo;
  /// The bullet's template: "@Name".
  Ref<Bullet> bombBulletPrefab;
};

REGISTER_CLASS(SkillController_SelfDestruct);

}  // namespace grimvale
