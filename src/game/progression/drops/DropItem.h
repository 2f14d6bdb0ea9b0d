#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/data/tables/AttackData.h"
#include "game/services/Engine.h"

namespace engine {
class Sprite;
}

namespace grimvale {

class DropItemLabel;
class GameActor;

/// A pick-up in the level. It appears, lands, is touched or pulled, flies to the hero and is collected.
class DropItem : public Component {
 public:
  static void Describe(Schema<DropItem>& schema);

  static inline Event<HapticType> DropItemHaptic;
  /// Every enabled drop.
  static const std::vector<Ref<DropItem>>& GetDropItems() { return dropItems; }
  static void ClearAllDropItems();

  /// Its label reads the prefix, and behind it the amount unless that is 0.
  virtual void Initialize(const std::string& prefix, int amn);
  /// Whether a touch may pick it up now.
  virtual bool PickUpCheck() { return true; }
  virtual void PickUpAction(GameActor* pickUpActor);
  void SetPickUpActor(GameActor* actor);
  void SetFlyToActor(float speed);
  void MagnetToActor();
  /// The appearance clip calls this when the drop comes to rest.
  void DropItemLanded();

  bool IsPickUpTriggered() const { return pickUpTriggered; }
  bool HasLanded() const { return dropItemLanded; }

  Event<> OnPickUp;

 protected:
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;
  /// Grants its content and destroys it. A kind that refuses is asked again in the next frame.
  virtual void Collect();
  /// Shows a template one unit above the drop for two seconds.
  void ShowPickUpEffect(const GameObject* effect);

  Ref<GameActor> pickedUpGameActor;
  Ref<DropItemLabel> cloneDropItemLabel;

 private:
  void Update() override;

  static inline std::vector<Ref<DropItem>> dropItems;

  /// Without one it has no label.
  Ref<DropItemLabel> dropItemLabelPrefab;
  /// Whether the magnet boost pulls it.
  bool canBeMagneted = false;
  // The label's look; the icon's height and size are in logical units.
  Color textColor;
  const Sprite* iconSprite = nullptr;
  float yOffset = 0, iconRectSize = 100;

  bool dropItemLanded = false, pickUpTriggered = false, flyToHero = false;
  float flySpeed = 0;
};

}  // namespace grimvale
