/*
 * Draws render passes with OpenGL ES and counts what they cost. A frame is BeginScreen, then Draw
 * for each pass, then EndScreen, which resolves the samples and fills the window. Draw binds and
 * clears the target, uploads the batched geometry and follows the commands in their order; Use
 * finds the program for a material and fills its uniforms. Colours in the buffers are multiplied
 * by their alpha, which reading back undoes. OpenGL's state outlasts a call, so each step sets
 * what an earlier one may have left otherwise.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string_view>

#include "engine/assets/damage.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_device.h"
#include "engine/render/render_pass.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"

namespace Engine::Gl {
namespace {

constexpr GLuint kWindow = 0;
constexpr int kSamples = 4;
constexpr float kAnisotropy = 8;
// Equal to the clip a DrawList state starts with; SetClip compares exactly and then leaves the
// scissor test off.
constexpr Vector4 kNoClip{0, 0, 1, 1};

struct Pixels {
  int x = 0, y = 0;
  bool operator==(const Pixels&) const = default;
};

bool Mentions(GLenum description, std::string_view word) {
  // The string is null when no context is current, which counts as not mentioned.
  const auto* text = reinterpret_cast<const char*>(glGetString(description));
  return text && std::string_view(text).find(word) != std::string_view::npos;
}

bool IsSoftwareRasteriser() {
  return Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe") || Mentions(GL_RENDERER, "Software");
}

/// A software rasteriser's anisotropic filter is too slow and too poor even for still pictures.
float UsableAnisotropy() {
  return !IsSoftwareRasteriser() && Mentions(GL_EXTENSIONS, "texture_filter_anisotropic") ? kAnisotropy : 1;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void Clear(GLbitfield buffers, Color color) {
  // The scissor rectangle and the depth mask also limit glClear, and the last draw may have left
  // either in force.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // Half transparent red, {1, 0, 0, 0.5}, is stored as {0.5, 0, 0, 0.5}, the form that the
  // blending in SetState expects.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(buffers);
}

// Both rectangles are the same because OpenGL ES resolves samples only without scaling or
// shifting. The framebuffers stay bound, so whoever draws next has to bind its own.
void Copy(const Surface& from, GLuint to) {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer.Name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, from.width, from.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Reads the framebuffer that is bound. OpenGL gives the bottom row first, hence the flip.
Image ReadPixels(int width, int height) {
  Image image(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  image.FlipVertically();
  return image;
}

// Divides by alpha, rounding to the nearest: 64 at alpha 128 becomes (16320 + 64) / 128 = 128.
// Additive blending raises colour but not alpha, so a channel can exceed its alpha and has to be
// held at 255.
void RestoreStraightAlpha(Image& image) {
  for (Color32& pixel : image.pixels) {
    if (pixel.a == 0) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
    }
  }
}

// A property has four numbers whatever its type. The call has to match the declared type, or
// OpenGL reports an error and leaves the uniform as it was.
void SetValue(const Program::ValueProperty& property, const Vector4& value) {
  switch (property.type) {
    case GL_FLOAT: glUniform1f(property.location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2fv(property.location, 1, &value.x); break;
    case GL_FLOAT_VEC3: glUniform3fv(property.location, 1, &value.x); break;
    default: glUniform4fv(property.location, 1, &value.x); break;
  }
}

void SetRgb(GLint location, Color color) { glUniform3f(location, color.r, color.g, color.b); }

// A uniform that the program lacks has location -1, which glUniform calls ignore. Only the inverse
// is tested for, to save working it out.
void SetPassUniforms(const Program& program, const RenderPass& pass) {
  const Environment& environment = *pass.environment;
  const Fog& fog = environment.fog;
  glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, pass.view.viewProjection.m);
  if (program.inverseViewProjection >= 0) {
    const Matrix4 inverse = pass.view.viewProjection.Inverse();
    glUniformMatrix4fv(program.inverseViewProjection, 1, GL_FALSE, inverse.m);
  }
  glUniform3fv(program.cameraPosition, 1, &pass.view.position.x);
  glUniform1f(program.time, pass.time);
  SetRgb(program.ambientSky, environment.ambientSky);
  SetRgb(program.ambientGround, environment.ambientGround);
  SetRgb(program.fogColor, fog.color);
  // The shader gets one over the fog's depth: from 100 to 500 that is 0.0025. The lower bound
  // avoids dividing by zero when the end is not beyond the start.
  glUniform3f(program.fog, fog.start, 1 / std::max(fog.end - fog.start, 1e-3f), fog.amount);
}

void SetPlacement(const Program& program, const Matrix4& localToWorld) {
  glUniformMatrix4fv(program.model, 1, GL_FALSE, localToWorld.m);
  if (program.normalMatrix >= 0) {
    const Matrix4 inverse = localToWorld.Inverse();
    // The inverse's columns are handed over as rows, which makes its transpose. Normals need that
    // to stay at right angles to a surface that is scaled unevenly.
    const Vector3 rows[] = {inverse.Column(0), inverse.Column(1), inverse.Column(2)};
    glUniformMatrix3fv(program.normalMatrix, 1, GL_TRUE, &rows[0].x);
  }
}

void SetState(const Shader& shader, bool cull, bool depthTest) {
  Switch(GL_CULL_FACE, cull);
  Switch(GL_DEPTH_TEST, depthTest && shader.depthTest);
  // Blended surfaces are tested against depth but do not write it, so they hide nothing that is
  // drawn after them.
  glDepthMask(shader.blend == Blend::Opaque);
  Switch(GL_BLEND, shader.blend != Blend::Opaque);
  if (shader.blend == Blend::Additive) {
    // Adds colour and keeps the alpha already in the target.
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

Mesh ScreenTriangle() {
  Mesh mesh;
  // The long side runs through (1, 1), so one triangle covers the whole view. Its corners go
  // clockwise, which DrawMesh takes as the front.
  mesh.positions = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}};
  mesh.subMeshes = {{0, 1, 2}};
  return mesh;
}

class Device final : public RenderDevice {
 public:
  // The context must be current already, since the initialisers ask OpenGL what it runs on.
  explicit Device(GlesOptions options)
      : _options(std::move(options)), _multisampled(!IsSoftwareRasteriser()), _resources(UsableAnisotropy()) {
    // Of two surfaces at equal depth, the later one shows.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
  }

  void BeginScreen(int width, int height) override {
    _statistics = {};
    if (_screenSize != Pixels{width, height}) {
      _screenSize = {width, height};
      if (_multisampled) _samples = _resources.MakeSurface(width, height, kSamples);
      // Multisampling needs this surface even when a window is shown, because EndScreen resolves
      // the samples into it.
      if (_options.offscreen || _multisampled) _offscreen = _resources.MakeSurface(width, height, 0);
    }
    BindScreen();
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, {0, 0, 0, 1});
  }

  void Draw(const RenderPass& pass) override {
    // A new number makes every program's pass uniforms count as out of date; see Use.
    ++_passNumber;
    // The device's context is current here, so names left by dead owners can be deleted.
    _resources.CollectGarbage();
    BindTarget(pass.target);
    Clear(GL_DEPTH_BUFFER_BIT | (pass.clearColor ? GL_COLOR_BUFFER_BIT : 0), pass.clearColor.value_or(Color{}));
    if (!pass.geometry.Indices().empty()) _resources.Upload(pass.geometry);
    for (const DrawCommand& command : pass.commands) {
      switch (command.kind) {
        case DrawCommand::Kind::Mesh: DrawMesh(pass, pass.meshes[command.index], command.layer); break;
        case DrawCommand::Kind::Batch: DrawBatch(pass, pass.geometry.Batches()[command.index], command.layer); break;
        // The command needs an environment with a sky material, as DrawMesh follows the pointer
        // without a test.
        case DrawCommand::Kind::Sky: DrawMesh(pass, {&_screenTriangle, pass.environment->sky.get()}, 0); break;
      }
    }
    // The smaller levels are made from the finished picture, so this has to come after the last
    // command.
    if (pass.target && pass.target->mipmaps) {
      _resources.Bind(*pass.target);
      glGenerateMipmap(GL_TEXTURE_2D);
    }
  }

  void EndScreen() override {
    // Samples resolve only into a buffer of their own format, which the window's need not be.
    if (_multisampled) Copy(_samples, _offscreen.framebuffer.Name());
    if (_multisampled && !_options.offscreen) Copy(_offscreen, kWindow);
    // Nothing presents an offscreen picture, so nothing else would make the frame cost its real time.
    if (_options.offscreen) glFinish();
  }

  // With multisampling the picture gets here only in EndScreen, so that has to run first.
  Image ReadScreen() override {
    glBindFramebuffer(GL_FRAMEBUFFER, _offscreen.framebuffer.Name());
    Image image = ReadPixels(_screenSize.x, _screenSize.y);
    RestoreStraightAlpha(image);
    return image;
  }

  Image ReadBack(const Texture& texture, int width, int height) override {
    _resources.BindAsTarget(texture, false);
    Image image = ReadPixels(texture.Width(), texture.Height());
    RestoreStraightAlpha(image);
    return width == image.width && height == image.height ? image : image.Resized(width, height);
  }

  DrawStatistics Statistics() const override { return _statistics; }

 private:
  /// A surface that was never made has the name 0, which is the window.
  void BindScreen() { glBindFramebuffer(GL_FRAMEBUFFER, (_multisampled ? _samples : _offscreen).framebuffer.Name()); }

  void BindTarget(const RenderTexture* target) {
    if (target) {
      _resources.BindAsTarget(*target, true);
    } else {
      BindScreen();
    }
    // SetClip turns shares into pixels with this size, so it has to follow each change of target.
    _targetSize = target ? Pixels{target->Width(), target->Height()} : _screenSize;
    glViewport(0, 0, _targetSize.x, _targetSize.y);
  }

  void DrawMesh(const RenderPass& pass, const MeshDraw& draw, int layer) {
    const Program* program =
        Use(pass, *draw.material, draw.material->FindTexture("_MainTex"), draw.boneRowCount > 0, layer);
    if (!program) return;
    if (draw.boneRowCount > 0) {
      glUniform4fv(program->bones, draw.boneRowCount, &pass.boneRows[draw.firstBoneRow].x);
    } else {
      SetPlacement(*program, draw.localToWorld);
    }
    SetState(draw.material->shader, !draw.material->shader.doubleSided, true);
    // A transform that mirrors turns clockwise triangles anticlockwise; without the switch,
    // culling would remove the wrong side.
    glFrontFace(draw.localToWorld.Mirrors() ? GL_CCW : GL_CW);
    SetClip(kNoClip);
    const MeshCopy& copy = _resources.Bind(*draw.mesh);
    DrawTriangles(copy.firstIndices[draw.subMesh], draw.mesh->subMeshes[draw.subMesh].size());
  }

  void DrawBatch(const RenderPass& pass, const DrawList::Batch& batch, int layer) {
    const Material& material = batch.state.material ? *batch.state.material : _plain;
    const Texture* texture = batch.state.texture ? batch.state.texture : material.FindTexture("_MainTex");
    const Program* program = Use(pass, material, texture, false, layer);
    if (!program) return;
    // The vertices were taken to world space as they were added to the list, so the placement is
    // the identity.
    SetPlacement(*program, Matrix4{});
    SetState(material.shader, false, batch.state.depthTest);
    SetClip(batch.state.clip);
    _resources.BindBatched();
    DrawTriangles(batch.firstIndex, batch.indexCount);
  }

  void DrawTriangles(size_t firstIndex, size_t indexCount) {
    // With an index buffer bound, the pointer argument is an offset in bytes: index 6 is byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    ++_statistics.drawCalls;
    _statistics.triangles += static_cast<int>(indexCount / 3);
  }

  void SetClip(const Vector4& clip) {
    Switch(GL_SCISSOR_TEST, clip != kNoClip);
    if (clip == kNoClip) return;
    // Edges are rounded rather than sizes, so two clips that share an edge meet on the same pixel.
    const int left = Math::RoundToInt(clip.x * _targetSize.x), right = Math::RoundToInt(clip.z * _targetSize.x);
    const int bottom = Math::RoundToInt(clip.y * _targetSize.y), top = Math::RoundToInt(clip.w * _targetSize.y);
    // A clip wholly outside the target arrives with its sides crossed, such as left 1.2 and right
    // 1. A negative width would be an error and leave the old rectangle; zero hides everything.
    glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
  }

  /// Makes the material's program current with all its uniforms but the placement. Null when it cannot be built.
  const Program* Use(const RenderPass& pass, const Material& material, const Texture* mainTexture, bool skinned,
                     int layer) {
    Program* program = Find(ProgramName(material, mainTexture), skinned);
    if (!program) return nullptr;
    glUseProgram(program->name);
    // Uniform values stay with their program, so those of the pass are sent once for each program,
    // and the lights again only when the layer changes.
    if (program->pass != _passNumber) SetPassUniforms(*program, pass);
    if (program->pass != _passNumber || program->layer != layer) {
      glUniform3fv(program->toLight, kMaxLights, &pass.lights[layer].toLight[0].x);
      glUniform3fv(program->lightColor, kMaxLights, &pass.lights[layer].color[0].x);
    }
    program->pass = _passNumber;
    program->layer = layer;

    // Materials can share a program, so their values are sent at every use. The fallback replaces
    // what another material may have left.
    for (const auto& property : program->values) {
      const Vector4* value = material.FindValue(property.name);
      SetValue(property, value ? *value : property.fallback);
    }
    GLenum unit = GL_TEXTURE0;
    // The units count up in the order of this list, which is how FindProperties numbered the
    // samplers.
    for (const auto& property : program->textures) {
      const Texture* texture = property.name == "_MainTex" ? mainTexture : material.FindTexture(property.name);
      glActiveTexture(unit++);
      _resources.Bind(texture ? *texture : property.clearByDefault ? _clear : _white);
    }
    return program;
  }

  // Only "unlit" has variants: "flat" without a texture, and "distance_field" for a texture of
  // that format. The view may point into the material, so the map in Find makes its own copy of
  // the name.
  static std::string_view ProgramName(const Material& material, const Texture* mainTexture) {
    if (material.shader.name != "unlit") return material.shader.name;
    if (!mainTexture) return "flat";
    return mainTexture->Format() == TextureFormat::DistanceField ? "distance_field" : "unlit";
  }

  /// A faulty shader is reported once and remembered as null. Without it what it draws would not be seen, so where a
  /// damaged pack stops the game, it stops here.
  Program* Find(std::string_view name, bool skinned) {
    auto& programs = _programs[skinned];
    if (const auto known = programs.find(name); known != programs.end()) return known->second.get();

    const std::string file = std::string(name) + ".glsl";
    const auto common = _options.readShader("common.glsl");
    const auto source = _options.readShader(file);
    // Stands unless Build runs and replaces it with the compiler's or linker's message.
    std::string error = "cannot be read";
    auto program = common && source ? Program::Build(*common, *source, skinned, error) : nullptr;
    if (!program) {
      StopIfDamageStops("shaders/" + file, error);
      Log::Error("shaders/{}: {}", file, error);
    }
    return programs.emplace(name, std::move(program)).first->second.get();
  }

  GlesOptions _options;
  bool _multisampled;
  Resources _resources;
  /// Rigid, then skinned.
  std::array<std::map<std::string, std::unique_ptr<Program>, std::less<>>, 2> _programs;
  Surface _samples;
  Surface _offscreen;
  Pixels _screenSize;
  Pixels _targetSize;
  int _passNumber = 0;
  DrawStatistics _statistics;

  Texture _white{Image(1, 1, {255, 255, 255, 255})};
  Texture _clear{Image(1, 1)};
  Material _plain{Shader::Unlit()};
  Mesh _screenTriangle = ScreenTriangle();
};

}  // namespace
}  // namespace Engine::Gl

namespace Engine {

std::unique_ptr<RenderDevice> CreateGlesDevice(GlesOptions options) {
  return std::make_unique<Gl::Device>(std::move(options));
}

}  // namespace Engine
