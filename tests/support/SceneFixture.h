#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/ShippedContent.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {

/// A seeded scene over the shipped content. Any logged error that the test does not take fails it.
class SceneFixture : public testing::Test {
 protected:
  SceneFixture() { Rng().Seed(1); }
  ~SceneFixture() override {
    scene.Clear();
    EXPECT_THAT(log.errors, testing::IsEmpty());
  }

  void Frames(int count) {
    while (count-- > 0) scene.Step(kPhysicsStep);
  }
  void RunFor(float seconds) { Frames(RoundToInt(seconds * 60.f)); }
  /// Runs frames until the condition holds; false when it does not within that time.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 10) {
    for (int left = RoundToInt(seconds * 60.f); left > 0 && !condition(); left--) Frames(1);
    return condition();
  }

  void AddTemplate(const std::string& name, std::string json) {
    assets.files.AddFile("templates/" + name + ".json", std::move(json));
  }
  /// Instantiates a template written on the spot.
  GameObject& Spawn(std::string json, const Placement& placement = {}) {
    const std::string name = "Test" + std::to_string(++spawned);
    AddTemplate(name, std::move(json));
    return scene.Instantiate(name, placement);
  }
  /// The errors logged so far, which then no longer fail the test.
  std::vector<std::string> TakeErrors() { return std::exchange(log.errors, {}); }

  LogCapture log;
  Assets assets{ShippedContentRoots()};
  Scene scene{assets};

 private:
  int spawned = 0;
};

}  // namespace engine
