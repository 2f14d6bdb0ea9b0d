#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/data/text/StringConst.h"
#include "game/progression/drops/DropItem.h"

namespace grimvale {

/// A drop that is used up at the touch; its template says what it does, through OnPickUp.
class InstantDropItem : public DropItem {
 public:
  void PickUpAction(GameActor* pickUpActor) override {
    if (Object().IsDestroyed()) return;
    Apply(pickUpActor);
    OnPickUp.Raise();
    Collect();
  }

 private:
  virtual void Apply(GameActor* pickUpActor) {}
};

/// Heals a fifth of the maximum.
class DropItem_Potion : public InstantDropItem {
  void Apply(GameActor* pickUpActor) override {
    DropItem::PickUpAction(pickUpActor);
    CharacterActor* character = pickUpActor->AsCharacter();
    if (character) character->Heal(CeilToInt(0.2f * static_cast<float>(character->Final(StringConst::MaxHealth))));
  }
};

class DropItem_Magnet : public InstantDropItem {};
class DropItem_Mana : public InstantDropItem {};
class DropItem_MaxPotion : public InstantDropItem {};

/// An orb that only shows: experience is granted at the kill.
class DropItem_Experience : public DropItem {
 public:
  static void Describe(Schema<DropItem_Experience>& schema) {
    schema.Extends<DropItem>();
    schema.Field("expPickUpFX", &DropItem_Experience::expPickUpFX);
  }

  void Initialize(const std::string& prefix, int amn) override {
    DropItem::Initialize(prefix, amn);
    amount = amn;
  }

  int amount = 0;

 private:
  void Collect() override {
    ShowPickUpEffect(expPickUpFX);
    DropItem::Collect();
  }

  Ref<GameObject> expPickUpFX;
};

REGISTER_CLASS(DropItem_Potion);
REGISTER_CLASS(DropItem_Magnet);
REGISTER_CLASS(DropItem_Mana);
REGISTER_CLASS(DropItem_MaxPotion);
REGISTER_CLASS(DropItem_Experience);

}  // namespace grimvale
