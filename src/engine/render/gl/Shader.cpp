/*
 * Builds a program from a vertex and a fragment file and sends its uniforms. For each stage,
 * Attach puts the version, precision and defines before the text that ReadSource assembles from
 * the file and its includes. A failure throws a DataError, upon which the GlName member deletes
 * the unfinished program. The Set methods write to whichever program is in use, so Gpu::Use must
 * come first.
 */
#include "engine/render/gl/Shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/render/gl/Texture.h"

namespace engine {
namespace {

constexpr int kDeepestInclude = 8;

std::string ReadSource(const Path& file, int depth = 0) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw DataError(fmt::format("{}: the shader cannot be read", file.string()));
  // Cycles are caught by depth alone: the stage's own file is at 0, and a ninth nested include
  // throws, whether or not it repeats a file.
  if (depth > kDeepestInclude) throw DataError(fmt::format("{}: includes itself", file.string()));
  // Restarts the count after the lines that Attach puts in front, so that compile errors give the
  // file's own line numbers.
  std::string source = "#line 1\n";
  int number = 0;
  for (const std::string& line : Split(*text, '\n')) {
    number++;
    if (line.starts_with("#include \"")) {
      source += ReadSource(file.parent_path() / Split(line, '"')[1], depth + 1) + fmt::format("#line {}\n", number + 1);
    } else {
      source += line + '\n';
    }
  }
  return source;
}

void Attach(GLuint program, GLenum stage, const Path& file, std::string_view defines) {
  // GLSL requires the version before anything else, so the defines can only follow it.
  std::string source = "#version 300 es\nprecision highp float;\n";
  for (const std::string& name : Split(defines, ' ')) {
    if (!name.empty()) source += fmt::format("#define {}\n", name);
  }
  source += ReadSource(file);

  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // An attached shader is merely marked here and goes when the program does. Doing this before the
  // throw keeps a failed one from leaking.
  glDeleteShader(shader);
  if (!compiled) throw DataError(fmt::format("{}: {}", file.string(), Trim(log)));
}

}  // namespace

Shader::Shader(Gpu& gpu, const Path& folder, std::string_view name, std::string_view defines) {
  const GLuint id = program.Make(gpu);
  const std::string stem = (folder / name).string();
  Attach(id, GL_VERTEX_SHADER, stem + ".vert", defines);
  Attach(id, GL_FRAGMENT_SHADER, stem + ".frag", defines);
  glLinkProgram(id);
  GLint linked = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (linked) return;
  char log[1024] = {};
  glGetProgramInfoLog(id, sizeof log, nullptr, log);
  throw DataError(fmt::format("{}: {}", stem, Trim(log)));
}

int Shader::Location(std::string_view uniform) {
  if (const auto found = locations.find(uniform); found != locations.end()) return found->second;
  // GL wants a terminated string, which a view does not promise. The copy is made only on the
  // first lookup.
  const std::string name(uniform);
  // A uniform that the program lacks gives -1. That is stored like any other, and GL silently
  // ignores values sent to it.
  return locations[name] = glGetUniformLocation(Id(), name.c_str());
}

void Shader::Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }

void Shader::Set(std::string_view uniform, Vec2 value) { glUniform2f(Location(uniform), value.x, value.y); }

void Shader::Set(std::string_view uniform, const Mat4& value) { glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x); }

void Shader::Set(std::string_view uniform, std::span<const Vec3> values) {
  glUniform3fv(Location(uniform), static_cast<GLsizei>(values.size()), reinterpret_cast<const float*>(values.data()));
}

void Shader::Set(std::string_view uniform, std::span<const Vec4> values) {
  glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), reinterpret_cast<const float*>(values.data()));
}

void Shader::Set(std::string_view uniform, std::span<const glm::mat3x4> values) {
  const auto* numbers = reinterpret_cast<const float*>(values.data());
  glUniformMatrix3x4fv(Location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, numbers);
}

void Shader::Set(std::string_view sampler, const Texture& texture, int unit) {
  // Units should stay below 15, through which Texture does its edits: an upload would replace what
  // a sampler had there.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  glUniform1i(Location(sampler), unit);
}

}  // namespace engine
