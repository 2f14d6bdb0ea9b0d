#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "game/progression/upgrades/UpgradeCardBase.h"

namespace grimvale {

/// An upgrade card that is one button, and keeps its look whether it is available or not.
class SkillTreeCard : public UpgradeCardBase {
 public:
  static void Describe(Schema<SkillTreeCard>& schema) {
    schema.Extends<UpgradeCardBase>();
    schema.Field("button", &SkillTreeCard::button);
  }

  void SetToAvailable() override {}
  void SetToUnAvailable() override {}

 private:
  void Start() override {
    button->onClick.Subscribe(this, [this] { AddPoint(); });
  }

  Ref<Button> button;
};

REGISTER_CLASS(SkillTreeCard);

}  // namespace grimvale
