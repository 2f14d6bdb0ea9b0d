#pragma once

#include "engine/core/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/Sight.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks along its object's +z, and draws its layers onto the screen or into a texture.
class Camera : public Component {
 public:
  static void Describe(Schema<Camera>& schema);
  /// The camera that draws the screen: of those without a texture, the one that was enabled last. There may be none.
  static Camera* Main(Scene& scene);

  /// (0, 0) is the picture's bottom left and (1, 1) its top right; z is the distance in front, negative behind.
  Vec3 WorldToViewport(Vec3 world) const;
  /// The point at the distance `viewport.z` in front.
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Frustum GetFrustum() const { return Frustum(Projection() * View()); }
  bool Sees(const Bounds& box) const { return GetFrustum().Touches(box); }

  bool DrawsScreen() const { return textureSize.x <= 0; }
  /// Its texture, which is painted only in frames in which someone asks for it.
  const Texture& RequestPicture();
  void PaintRequestedPicture(Gpu& gpu);
  /// Clears the current destination and draws into it. A camera that draws the screen keeps the figure in sight.
  void Paint(Gpu& gpu, SightProbe probe = SightProbe::None) const;

  /// Vertical, in degrees.
  float fieldOfView = 42;
  /// Above 0, the view is parallel and this is half its height.
  float orthographicSize = 0;
  float nearPlane = 2, farPlane = 120;
  /// What it draws: unless given, all but "Minimap".
  LayerMask layers = ~LayerMask(Layer::Named("Minimap"));
  Color background = Color::Hex(0x120C20);
  /// When given, it draws into a texture of so many texels for a CameraImage, without the night.
  Vec2 textureSize{0};

 private:
  void Enabled() override;
  void Disabled() override;
  Mat4 View() const;
  Mat4 Projection() const;

  RenderTarget picture;
  bool pictureRequested = false;
};

}  // namespace engine
