#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Text;
}

namespace grimvale {

class PurchaseButton;
class RuneViewBase;
struct RuneData;

/// Shows the three runes that make the selected one, and merges them.
class MergePanel : public Component {
 public:
  static void Describe(Schema<MergePanel>& schema);

  /// Selects the rune to be made.
  void Bind(const RuneData& rune);
  void RefreshView();
  void Merge();

 private:
  void Enabled() override;
  void Start() override;

  Ref<RuneViewBase> runeItemPrefab;
  Ref<PurchaseButton> mergeButton;
  /// They hold what is spent, and what is made.
  Ref<GameObject> foodContainer, resultContainer;
  Ref<Text> runeNameText;

  const RuneData* SelectedRuneData = nullptr;
};

}  // namespace grimvale
