#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace Engine::Gl {

/// A linked shader, with the places of the engine's uniforms and the list of its material properties.
struct Program {
  struct ValueProperty {
    std::string name;
    GLint location;
    GLenum type;
    Vector4 fallback;
  };
  /// Bound to the texture unit of its index in `textures`.
  struct TextureProperty {
    std::string name;
    bool clearByDefault;
  };

  /// Null, with the compiler's words in `error`, when the source is faulty.
  static std::unique_ptr<Program> Build(const std::string& common, const std::string& source, bool skinned,
                                        std::string& error);

  GLuint name = 0;
  GLint viewProjection, inverseViewProjection, cameraPosition, time, fogColor, fog, ambientSky, ambientGround;
  GLint toLight, lightColor, model, normalMatrix, bones;
  std::vector<ValueProperty> values;
  std::vector<TextureProperty> textures;

  /// What the uniforms were last set for, so that they are not sent again.
  int pass = -1;
  int layer = -1;
};

}  // namespace Engine::Gl
