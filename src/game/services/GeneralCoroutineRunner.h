#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Hosts routines that outlive the view that starts them.
class GeneralCoroutineRunner : public Component {
 public:
  /// Made at first use.
  static GeneralCoroutineRunner& Instance();

 private:
  void Created() override;

  static inline Ref<GeneralCoroutineRunner> m_instance;
};

}  // namespace grimvale
