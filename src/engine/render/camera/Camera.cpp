/*
 * Turns a scene object's pose into a picture of the scene's RenderWorld. While enabled, a camera
 * is listed in the CameraSystem, which picks the main one from that list. A camera without a
 * texture size paints the screen, with gathered lights and the figure in sight; one with a size
 * paints its own texture, and only after a request.
 */
#include "engine/render/camera/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderView.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/camera/CameraSystem.h"
#include "engine/render/lighting/Lights.h"
#include "engine/render/models/ModelSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Screen.h"

namespace engine {

REGISTER_CLASS(Camera);

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("fieldOfView", &Camera::fieldOfView);
  schema.Field("orthographicSize", &Camera::orthographicSize);
  schema.Field("nearPlane", &Camera::nearPlane);
  schema.Field("farPlane", &Camera::farPlane);
  schema.Field("layers", &Camera::layers);
  schema.Field("background", &Camera::background);
  schema.Field("textureSize", &Camera::textureSize);
}

Camera* Camera::Main(Scene& scene) { return scene.Get<CameraSystem>().Main(); }

void Camera::Enabled() { GetScene().Get<CameraSystem>().cameras.push_back(this); }

void Camera::Disabled() { std::erase(GetScene().Get<CameraSystem>().cameras, this); }

// The inverse of the pose, leaving out the object's scale: a unit quaternion's conjugate is its
// inverse.
Mat4 Camera::View() const { return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Position()); }

Mat4 Camera::Projection() const {
  // At least one pixel each way, so that an empty window does not divide by zero.
  const Vec2 size = glm::max(DrawsScreen() ? Vec2(GetScene().Get<Screen>().PixelSize()) : textureSize, 1.f);
  const float aspect = size.x / size.y, half = orthographicSize;
  if (half > 0) return glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, nearPlane, farPlane);
  return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec4 local = View() * Vec4(world, 1), clip = Projection() * local;
  // In perspective, w is 0 for a point level with the eye, which has no place in the picture; it
  // gets the middle. Otherwise -1 to 1 becomes 0 to 1, so 0.5 gives 0.75.
  return {clip.w == 0 ? Vec2(0.5f) : Vec2(clip) / clip.w * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  const Mat4 projection = Projection();
  // Undoes the projection's scale: 0.75 becomes 0.5, then an offset in world units. In perspective
  // that offset is per unit of distance, hence the factor z below.
  const Vec2 across = (Vec2(viewport) * 2.f - 1.f) / Vec2(projection[0][0], projection[1][1]);
  return Position() + Object().Rotation() * Vec3(orthographicSize > 0 ? across : across * viewport.z, viewport.z);
}

const Texture& Camera::RequestPicture() {
  pictureRequested = true;
  return picture.GetTexture();
}

void Camera::PaintRequestedPicture(Gpu& gpu) {
  // The exchange stands first so that the request is used up in either case.
  if (!std::exchange(pictureRequested, false) || DrawsScreen()) return;
  picture.Prepare(gpu, textureSize, true);
  gpu.DrawInto(picture);
  Paint(gpu);
}

void Camera::Paint(Gpu& gpu, SightProbe probe) const {
  RenderWorld& world = GetScene().Get<RenderWorld>();
  Lighting lighting{.palette = world.palette};
  if (DrawsScreen()) {
    const Vec3 forward = Object().Forward();
    // The distance along the view to the height y = 0: from 20 up with forward.y at -0.5, it is
    // 40. A view flatter than -0.1 would meet it very far off or never, so lights are gathered
    // round the camera itself.
    const float toGround = forward.y < -0.1f ? Position().y / -forward.y : 0;
    GetScene().Get<Lights>().Gather(lighting, Position() + forward * toGround);
  }
  // The background's colour is multiplied by its alpha. Probes start from black, which is neither
  // of the colours they count.
  gpu.Clear(probe == SightProbe::None ? background * Color{background.a, background.a, background.a, 1} : kBlack);
  RenderView view(gpu, Position(), Object().Rotation(), Projection(), lighting, layers.bits);
  ModelSystem& models = GetScene().Get<ModelSystem>();
  // This has to come before anything draws, because shaders take the sight when the view first
  // uses them.
  if (DrawsScreen()) view.sight = models.FindSight(view);
  view.probe = probe;
  if (probe == SightProbe::Alone) return models.DrawAloneForProbe(view);
  gpu.HoldColor(probe == SightProbe::Together);
  world.Draw(view);
  gpu.HoldColor(false);
}

}  // namespace engine
