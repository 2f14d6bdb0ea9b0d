#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// Makes its rectangle spring into view whenever it is enabled, on real time. Only the picture moves: presses work at once.
class PopIn : public Widget {
 public:
  static void Describe(Schema<PopIn>& schema);

 private:
  void Enabled() override;

  float seconds = 0.18f;
  /// The scale that it starts from; at 1 it only fades in.
  float from = 0.85f;
};

}  // namespace engine
