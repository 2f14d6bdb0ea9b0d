#include "engine/scene/Component.h"
#include "engine/scene/Schema.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Turns its object about its own axes by so many degrees each frame.
class EZRotator : public Component {
 public:
  static void Describe(Schema<EZRotator>& schema) {
    schema.Field("x", &EZRotator::x);
    schema.Field("y", &EZRotator::y);
    schema.Field("z", &EZRotator::z);
  }

 private:
  void Update() override { Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * Euler({x, y, z}))); }

  float x = 0, y = 0, z = 0;
};

REGISTER_CLASS(EZRotator);

}  // namespace grimvale
