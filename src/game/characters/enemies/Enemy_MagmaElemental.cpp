#include "engine/animation/Animator.h"
#include "engine/render/effects/LineEffect.h"
#include "engine/scene/Schema.h"
#include "game/characters/enemies/Enemy.h"
#include "game/combat/attacks/AttackDamageOverTime.h"
#include "game/data/tables/CharacterData.h"

namespace grimvale {

/// Stands and holds a laser on the hero for as long as he is within its attack range.
class Enemy_MagmaElemental : public Enemy {
 public:
  static void Describe(Schema<Enemy_MagmaElemental>& schema) {
    schema.Extends<Enemy>();
    schema.Field("attackDamageOverTime", &Enemy_MagmaElemental::attackDamageOverTime);
    schema.Field("laser", &Enemy_MagmaElemental::laser);
    schema.Field("laserOrigin", &Enemy_MagmaElemental::laserOrigin);
    schema.Field("behaviorTreeObject", &Enemy_MagmaElemental::behaviorTreeObject);
  }

  void Initialize(int lv) override {
    SetFiring(false);
    Enemy::Initialize(lv);
  }

 private:
  void Update() override {
    Enemy::Update();
    if (!isAlerted || IsDead || !Target) return;
    const Vec3 aim = Target->Position();
    laserOrigin->LookAt(aim);
    const bool inRange = Distance(laserOrigin->Position(), aim) < GetCharacterData()->GetAttackRange();
    SetFiring(inRange);
    if (!inRange) {
      attackDamageOverTime->RemoveGameActorFromTarget(*Target);
      return animator->Play(ANIMSTATENAME_DEFAULT);
    }
    attackDamageOverTime->AddGameActorToTarget(*Target);
    laser->SetEnd(aim + kUp);
    if (!animator->IsInState(kFiringState)) animator->CrossFade(kFiringState, 0, 0);
    LookDirection(Flat(aim - Position()), 1);
  }

  void SetFiring(bool on) const {
    laser->Object().SetActive(on);
    behaviorTreeObject->SetActive(!on);
  }

  static constexpr const char* kFiringState = "Channeling";

  /// The laser's damage, and its picture.
  Ref<AttackDamageOverTime> attackDamageOverTime;
  Ref<LineEffect> laser;
  /// Where the range is measured from.
  Ref<GameObject> laserOrigin;
  /// Carries the tree, and is off while it fires.
  Ref<GameObject> behaviorTreeObject;
};

REGISTER_CLASS(Enemy_MagmaElemental);

}  // namespace grimvale
