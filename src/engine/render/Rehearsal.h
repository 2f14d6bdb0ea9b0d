#pragma once

#include "engine/render/Mesh.h"

namespace engine {

class RenderView;

/// A software rasteriser turns each program into machine code for every pipeline state that it meets, at the first draw with
/// that state; a first area would pay for all of them in one frame. A rehearsal draws once, with the very program, state,
/// vertex layout and kinds of texture of a real draw, so that the driver is ready before anything needs it. The ground has
/// none: its first draw took as long after one as without.
class Rehearsals {
 public:
  using Act = void (*)(const RenderView& view);

  /// Adds one; REHEARSE does it.
  static bool Add(Act act);
  /// Performs each once, into a small picture of the world's kind that nobody sees. The GL state is left as the Gpu knows it.
  static void Perform(Gpu& gpu);
  /// A small triangle at the origin, facing up, not yet uploaded.
  static Mesh Triangle();
};

}  // namespace engine

/// Defines a rehearsal beside the drawing that it stands for: `REHEARSE(Props) { view.Use("model"); ... }`.
#define REHEARSE(Name)                                                            \
  static void Rehearse##Name(const ::engine::RenderView& view);                   \
  static const bool rehearses##Name = ::engine::Rehearsals::Add(&Rehearse##Name); \
  static void Rehearse##Name(const ::engine::RenderView& view)
