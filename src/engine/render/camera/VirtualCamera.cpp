/*
 * Lets a point of view trail one object and turn toward another, and lets a component shake the
 * main camera. Track is run by the CameraSystem each frame for the enabled virtual cameras, live
 * or not, so a change of priority finds them already in place.
 */
#include "engine/render/camera/VirtualCamera.h"

#include "engine/render/camera/CameraSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(VirtualCamera);
REGISTER_CLASS(ImpulseSource);

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
  schema.Field("follow", &VirtualCamera::follow);
  schema.Field("lookAt", &VirtualCamera::lookAt);
  schema.Field("offset", &VirtualCamera::offset);
  schema.Field("distance", &VirtualCamera::distance);
  schema.Field("fieldOfView", &VirtualCamera::fieldOfView);
  schema.Field("damping", &VirtualCamera::damping);
  schema.Field("cutDistance", &VirtualCamera::cutDistance);
  schema.Field("priority", &VirtualCamera::priority);
}

void VirtualCamera::Enabled() {
  // With nothing framed, the next Track cuts to the target instead of gliding from an old place.
  framed.reset();
  GetScene().Get<CameraSystem>().virtualCameras.push_back(this);
}

void VirtualCamera::Disabled() { std::erase(GetScene().Get<CameraSystem>().virtualCameras, this); }

void VirtualCamera::Track(float seconds) {
  // LookAt below overwrites the object's rotation. The angle from before is kept and put back
  // first, or each frame's turn would shift the position worked out in the next.
  if (lookAt && !followRotation) followRotation = Object().Rotation();
  if (followRotation) Object().SetRotation(*followRotation);
  if (follow) {
    const Vec3 goal = follow->Position() + offset;
    const bool cuts = !framed || damping <= 0 || Distance(*framed, goal) > cutDistance;
    // The power is the share of the lag that remains: 1% after `damping` seconds, 10% after half
    // of them. Shares multiply, so two short frames come to the same as one long one for a resting
    // target.
    framed = cuts ? goal : Lerp(goal, *framed, std::pow(0.01f, seconds / damping));
    Object().SetPosition(*framed - Object().Forward() * distance);
  }
  if (lookAt) {
    Object().LookAt(lookAt->Position());
  } else {
    followRotation.reset();
  }
}

void ImpulseSource::Describe(Schema<ImpulseSource>& schema) {
  schema.Field("amplitude", &ImpulseSource::amplitude);
  schema.Field("duration", &ImpulseSource::duration);
  schema.Operation("Shake", &ImpulseSource::Shake);
}

void ImpulseSource::GenerateImpulse(Vec3 velocity) {
  GetScene().Get<CameraSystem>().Shake(amplitude * Length(velocity), duration);
}

}  // namespace engine
