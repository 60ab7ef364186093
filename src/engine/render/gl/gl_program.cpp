#include "engine/render/gl/gl_program.h"

#include <fmt/format.h>

#include <array>
#include <sstream>

#include "engine/render/mesh.h"

namespace Engine::Gl {
namespace {

using InfoLog = std::array<char, 1024>;

bool Attach(GLuint program, GLenum stage, const std::string& common, const std::string& source, bool skinned,
            std::string& error) {
  // The version has to be the very first line. The line counter restarts before the own source, so
  // that errors in it name its own lines.
  const std::string text = fmt::format("#version 300 es\n#define {}\n#define MAX_BONES {}\n{}{}\n#line 1\n{}",
                                       stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", kMaxBones,
                                       skinned ? "#define SKINNED\n" : "", common, source);
  const GLuint shader = glCreateShader(stage);
  const char* characters = text.c_str();
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) {
    glAttachShader(program, shader);
  } else {
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    error = log.data();
  }
  // An attached shader is only marked here and lives as long as the program it is attached to.
  glDeleteShader(shader);
  return compiled;
}

bool Link(GLuint program, std::string& error) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    InfoLog log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    error = log.data();
  }
  return linked;
}

/// What follows the property's name on its last "#pragma default" line.
std::string DefaultOf(const std::string& property, const std::string& text) {
  // The line break ties the match to the start of a line, and the last space keeps "_Main" from
  // matching "_MainTex".
  const std::string opening = "\n#pragma default " + property + " ";
  const size_t at = text.rfind(opening);
  if (at == std::string::npos) return {};
  const size_t start = at + opening.size();
  // On a last line without a break, find gives npos and the count is still large enough to reach
  // the end.
  return text.substr(start, text.find('\n', start) - start);
}

Vector4 ParseVector(const std::string& numbers) {
  Vector4 vector;
  // Reading stops where the numbers end: "0.5 2" sets x and y, and z and w keep what a new Vector4
  // holds.
  std::istringstream(numbers) >> vector.x >> vector.y >> vector.z >> vector.w;
  return vector;
}

void FindProperties(Program& program, const std::string& text) {
  GLint count = 0;
  glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 64> characters{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program.name, i, characters.size(), nullptr, &size, &type, characters.data());
    const std::string name = characters.data();
    if (!name.starts_with('_')) continue;

    const GLint location = glGetUniformLocation(program.name, name.c_str());
    if (type == GL_SAMPLER_2D) {
      // A sampler's unit is its position in the list, so the first gets 0 and the second 1. This
      // writes to the current program, so Build has to call glUseProgram before.
      glUniform1i(location, static_cast<GLint>(program.textures.size()));
      program.textures.push_back({name, DefaultOf(name, text) == "clear"});
    } else {
      program.values.push_back({name, location, type, ParseVector(DefaultOf(name, text))});
    }
  }
}

void FindEngineUniforms(Program& program) {
  const auto find = [&](const char* name) { return glGetUniformLocation(program.name, name); };
  program.viewProjection = find("u_ViewProjection");
  program.inverseViewProjection = find("u_InverseViewProjection");
  program.cameraPosition = find("u_CameraPosition");
  program.time = find("u_Time");
  program.fogColor = find("u_FogColor");
  program.fog = find("u_Fog");
  program.ambientSky = find("u_AmbientSky");
  program.ambientGround = find("u_AmbientGround");
  program.toLight = find("u_ToLight");
  program.lightColor = find("u_LightColor");
  program.model = find("u_Model");
  program.normalMatrix = find("u_NormalMatrix");
  program.bones = find("u_Bones");
}

}  // namespace

std::unique_ptr<Program> Program::Build(const std::string& common, const std::string& source, bool skinned,
                                        std::string& error) {
  const GLuint name = glCreateProgram();
  if (!Attach(name, GL_VERTEX_SHADER, common, source, skinned, error) ||
      !Attach(name, GL_FRAGMENT_SHADER, common, source, skinned, error) || !Link(name, error)) {
    // Also frees a vertex shader that was attached before the fragment shader or the linking
    // failed.
    glDeleteProgram(name);
    return nullptr;
  }
  auto program = std::make_unique<Program>();
  program->name = name;
  glUseProgram(name);
  FindEngineUniforms(*program);
  FindProperties(*program, common + "\n" + source);
  return program;
}

}  // namespace Engine::Gl
