#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Files.h"
#include "engine/core/Ref.h"
#include "engine/core/Strings.h"

namespace engine {

class RenderTarget;
class Shader;

/// A rectangle of pixels, measured from the bottom left.
struct PixelRect {
  Int2 origin{0}, size{0};
  bool operator==(const PixelRect&) const = default;
};

/// How triangles meet what is already drawn.
struct DrawState {
  /// With `Premultiplied`, an alpha of 0 adds light. `Max` keeps the greater value of each channel.
  enum class Blend { Opaque, Premultiplied, Multiply, Max };
  /// `Behind` draws only where something nearer was drawn before, and writes no depth.
  enum class Depth { Off, Test, TestAndWrite, Behind };
  /// A triangle's front is the side that cross(b - a, c - a) points out of.
  enum class Cull { None, Back, Front };

  Blend blend = Blend::Opaque;
  Depth depth = Depth::Off;
  Cull cull = Cull::None;
  bool writesColor = true;

  bool operator==(const DrawState&) const = default;
};

constexpr DrawState kSolid{DrawState::Blend::Opaque, DrawState::Depth::TestAndWrite, DrawState::Cull::Back};
/// Blended over everything: decals and the interface.
constexpr DrawState kOverlay{DrawState::Blend::Premultiplied};
/// Blended, and hidden by solid things: sprites in the world.
constexpr DrawState kTranslucent{DrawState::Blend::Premultiplied, DrawState::Depth::Test};

/// The current OpenGL ES 3.0 context. Make it after the context and free it before; whatever was made with it then reads empty.
class Gpu : public Tracked {
 public:
  struct Counters {
    int drawCalls = 0, triangles = 0;
  };
  /// Where drawing goes.
  struct Destination {
    unsigned framebuffer = 0;
    PixelRect viewport;
  };

  explicit Gpu(Path shaderFolder);
  ~Gpu() override;

  /// Makes current the program of NAME.vert and NAME.frag, compiled on first use with the blank-separated `defines`. The version
  /// and precision lines are supplied, and `#include "file"` works. Throws a DataError for a faulty one.
  Shader& Use(std::string_view name, std::string_view defines = {});
  void Set(const DrawState& state);
  const DrawState& State() const { return current; }
  /// While held, nothing writes colour whatever its state says: a picture that is taken for its depth alone.
  void HoldColor(bool held);

  void DrawInto(const RenderTarget& target);
  void DrawIntoWindow(PixelRect viewport) { DrawInto({0, viewport}); }
  void DrawInto(const Destination& where);
  /// Kept by those who paint a target of their own in the middle of a frame, to come back to.
  Destination CurrentDestination() const { return destination; }
  /// Fills the whole destination, and resets its depth.
  void Clear(Color color);
  /// Draws one triangle over the whole viewport, for shaders that include "screen.glsl".
  void DrawScreen();
  /// Waits until everything has been drawn.
  void Finish();

  bool IsSoftware() const { return software; }

  /// Since they were last reset, which each painted frame does.
  Counters counters;

 private:
  Path shaderFolder;
  StringMap<std::unique_ptr<Shader>> shaders;
  Shader* currentShader = nullptr;
  DrawState current;
  bool colorHeld = false;
  Destination destination;
  bool software = false;
};

}  // namespace engine
