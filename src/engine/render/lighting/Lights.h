#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct Lighting;

/// A coloured light at its object. The four that are nearest to the middle of the picture shine.
class Lamp : public Component {
 public:
  static void Describe(Schema<Lamp>& schema);

  /// Channels may exceed 1.
  Vec3 color{1.25f, 0.6f, 0.12f};
  float reach = 5.6f;
  /// The share by which it wavers, as a fire does.
  float flicker = 0;

 private:
  void Enabled() override;
  void Disabled() override;

  ListSlot slot;
};

/// The pool of light round its object, with the night beyond it. While there is none, everything is lit.
class LightPool : public Component {
 public:
  static void Describe(Schema<LightPool>& schema);

  /// The night begins at the inner radius and is complete at the outer; the pool is half as long again along z.
  float innerRadius = 2.5f, outerRadius = 10;

 private:
  void Enabled() override;
  void Disabled() override;

  ListSlot slot;
};

/// A scene's enabled lamps and pools.
class Lights {
 public:
  /// Fills in the pool that was enabled last, and the lamps nearest to a point.
  void Gather(Lighting& lighting, Vec3 focus);

  ActiveList<Lamp> lamps;
  ActiveList<LightPool> pools;
};

}  // namespace engine
