#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace grimvale {

struct RuneData;

/// The picture of a rune.
class RuneViewBase : public Component {
 public:
  static void Describe(Schema<RuneViewBase>& schema);
  /// A rune that the player lacks is drawn dark.
  static Color Tint(bool held);

  virtual void Bind(const RuneData& rune);

 protected:
  Ref<Image> icon;
};

/// A rune's button on the merge screen, with how many of it the player holds.
class RuneView : public RuneViewBase {
 public:
  static void Describe(Schema<RuneView>& schema);

  void Bind(const RuneData& rune) override;
  void RefreshView();
  void SetHighlight(bool on) { highlight->SetActive(on); }

  const RuneData* runeData = nullptr;
  Event<RuneView&> OnRuneViewClickedEvent;

 private:
  void Start() override;

  Ref<Text> idText, amountText;
  /// Marks the selected rune.
  Ref<GameObject> highlight;
  Ref<Button> button;
};

}  // namespace grimvale
