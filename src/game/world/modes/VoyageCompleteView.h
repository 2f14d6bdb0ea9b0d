#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Text;
}

namespace grimvale {

/// Tells how deep a voyage went.
class VoyageCompleteView : public Component {
 public:
  static void Describe(Schema<VoyageCompleteView>& schema);

  void SetView(int tier, bool isNewRecord);

 private:
  Ref<Text> highestTierText;
  /// Shows only for a new record.
  Ref<GameObject> newRecord;
};

}  // namespace grimvale
