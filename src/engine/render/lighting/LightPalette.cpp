/*
 * Lists the palette's four colours in its schema, each under the name of its member.
 */
#include "engine/render/lighting/Lighting.h"
#include "engine/scene/Schema.h"

namespace engine {

void LightPalette::Describe(Schema<LightPalette>& schema) {
  schema.Field("pool", &LightPalette::pool);
  schema.Field("night", &LightPalette::night);
  schema.Field("shade", &LightPalette::shade);
  schema.Field("rim", &LightPalette::rim);
}

}  // namespace engine
