/*
 * Declares a popup whose title and body text are both filled from one affix key by Bind.
 */
#pragma once

#include "game/interface/PopUpView.h"

namespace engine {
class Text;
}

namespace grimvale {

/// Explains one affix family.
class AffixDescriptionView : public PopUpView {
 public:
  static void Describe(Schema<AffixDescriptionView>& schema);

  void Bind(std::string_view affixKey);

 private:
  Ref<Text> titleText, descriptionText;
};

}  // namespace grimvale
