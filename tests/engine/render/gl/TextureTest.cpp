#include <GLES3/gl3.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/ShippedContent.h"
#include "engine/platform/GlSurface.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/Texture.h"

namespace engine {
namespace {

/// The red channel of one level of a texture, row by row.
std::vector<int> RedsOf(const Texture& texture, int level, Int2 size) {
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), level);
  std::vector<uint8_t> bytes(static_cast<size_t>(size.x) * size.y * 4);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  std::vector<int> reds;
  for (size_t i = 0; i < bytes.size(); i += 4) reds.push_back(bytes[i]);
  return reds;
}

TEST(Texture, MakesEachSmallerLevelFromTheMeanOfFourTexels) {
  GlSurface surface;
  Gpu gpu(SourceFolder() + "/content/shaders");
  // Four by two texels whose red rises along the rows; the other channels are 0, alpha 255.
  std::vector<uint8_t> texels;
  for (const int red : {0, 10, 100, 200, 20, 30, 255, 255}) texels.insert(texels.end(), {static_cast<uint8_t>(red), 0, 0, 255});
  Texture texture;
  texture.Upload(gpu, {4, 2}, texels.data(), {.repeats = true, .mipmaps = true});
  EXPECT_THAT(RedsOf(texture, 1, {2, 1}), testing::ElementsAre(15, 203));
  EXPECT_THAT(RedsOf(texture, 2, {1, 1}), testing::ElementsAre(109));
}

}  // namespace
}  // namespace engine
