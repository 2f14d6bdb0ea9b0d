#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/characters/elites/EliteModifierBase.h"
#include "game/combat/actors/GameActor.h"
#include "game/combat/bullets/BulletLaunchers.h"

namespace grimvale {

/// A vent that fires its launcher when an AttackTrigger reaches its collider.
class Volcano : public GameActor {
 public:
  static void Describe(Schema<Volcano>& schema) {
    schema.Extends<GameActor>();
    schema.Field("bulletLauncher", &Volcano::bulletLauncher);
    schema.Operation("DOTRIGGER", &Volcano::DOTRIGGER);
  }

  void DOTRIGGER() { bulletLauncher->DoAction(); }

 private:
  void Created() override {
    ArmHazard(*this, 0);
    bulletLauncher->SetOwner(this);
  }

  Ref<ActionEvent_BulletLauncher_Projectile> bulletLauncher;
};

/// Sets off the volcanoes round it each time that it is switched on.
class AttackTrigger : public Component {
 public:
  static void Describe(Schema<AttackTrigger>& schema) { schema.Field("sphereRadius", &AttackTrigger::sphereRadius); }

 private:
  void Enabled() override {
    for (const Collider* collider : GetScene().Get<Physics>().OverlapSphere(Position(), sphereRadius)) {
      if (auto* volcano = collider->GetComponent<Volcano>()) volcano->DOTRIGGER();
    }
  }

  float sphereRadius = 0;
};

REGISTER_CLASS(Volcano);
REGISTER_CLASS(AttackTrigger);

}  // namespace grimvale
