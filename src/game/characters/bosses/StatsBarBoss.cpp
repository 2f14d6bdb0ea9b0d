/*
 * Adds a second fill to the base stats bar, showing the boss's posture as a share of
 * Boss::kFullPosture, read anew at each SetView.
 */
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/characters/enemies/Boss.h"
#include "game/combat/hud/StatsBarBase.h"

namespace grimvale {

/// A boss's health, with its posture below.
class StatsBarBoss : public StatsBarBase {
 public:
  static void Describe(Schema<StatsBarBoss>& schema) {
    schema.Extends<StatsBarBase>();
    schema.Field("postureBarFill", &StatsBarBoss::postureBarFill);
  }

  void SetView() override {
    StatsBarBase::SetView();
    // Without an actor there is no posture to read, and the fill keeps its last amount.
    if (!m_gameActor) return;
    postureBarFill->SetFillAmount(static_cast<float>(m_gameActor->Final(StringConst::Posture)) / Boss::kFullPosture);
  }

 private:
  Ref<Image> postureBarFill;
};

REGISTER_CLASS(StatsBarBoss);

}  // namespace grimvale
