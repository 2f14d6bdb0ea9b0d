#include "engine/scene/Component.h"
#include "engine/scene/Schema.h"

namespace engine {

/// Destroys its object after a time.
class Lifespan : public Component {
 public:
  static void Describe(Schema<Lifespan>& schema) { schema.Field("seconds", &Lifespan::seconds); }

 private:
  void Update() override {
    if ((seconds -= GetTime().unscaledDelta) <= 0) Object().Destroy();
  }

  /// Of real time.
  float seconds = 1;
};

REGISTER_CLASS(Lifespan);

}  // namespace engine
