#include "engine/assets/Assets.h"
#include "engine/assets/ShippedContent.h"
#include "engine/scene/Scene.h"

/// Any text may be read as a template and copied, and gives errors at worst.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::LogCapture quiet;
  // Loading the shipped content declares its layers.
  static const engine::Assets shipped(engine::ShippedContentRoots());
  engine::Assets assets;
  assets.files.AddFile("templates/Base.json", R"({"children": {"Child": {"at": [1, 2, 3]}}})");
  assets.files.AddFile("templates/Fuzzed.json", std::string(reinterpret_cast<const char*>(data), size));
  engine::Scene scene(assets);
  if (const engine::GameObject* original = assets.FindTemplate("Fuzzed")) scene.Instantiate(*original);
  return 0;
}
