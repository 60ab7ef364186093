#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/gpu_copy.h"

namespace Engine {
class DrawList;
class Texture;
struct Mesh;
}  // namespace Engine

namespace Engine::Gl {

struct TextureCopy : GpuCopy {
  Object texture;
  /// Made when the texture is first drawn into or read back.
  Object framebuffer;
};

struct MeshCopy : GpuCopy {
  Object vertexArray;
  Object vertices;
  Object indices;
  std::vector<size_t> firstIndices;
};

/// Something to draw into, with colour and depth.
struct Surface {
  Object framebuffer;
  Object color;
  Object depth;
  int width = 0;
  int height = 0;
};

/// Uploads textures and meshes when they are first needed and frees what their owners have let go.
class Resources {
 public:
  /// `anisotropy` 1 switches anisotropic filtering off.
  explicit Resources(float anisotropy);

  /// Binds the texture to the active unit.
  void Bind(const Texture& texture);
  /// Binds the mesh's vertex array.
  const MeshCopy& Bind(const Mesh& mesh);
  /// Binds a framebuffer whose colour is the texture.
  void BindAsTarget(const Texture& texture, bool withDepth);
  /// Replaces the batched geometry.
  void Upload(const DrawList& list);
  void BindBatched();
  Surface MakeSurface(int width, int height, int samples);
  void CollectGarbage() { DeleteAll(*_garbage); }

 private:
  Object Make(ObjectKind kind) { return Object(kind, _garbage); }
  TextureCopy& CopyOf(const Texture& texture);
  std::unique_ptr<TextureCopy> Upload(const Texture& texture);
  std::unique_ptr<MeshCopy> Upload(const Mesh& mesh);
  std::unique_ptr<MeshCopy> MakeBoundBuffers();
  Object MakeRenderbuffer(GLenum format, int width, int height, int samples);

  std::shared_ptr<Garbage> _garbage = std::make_shared<Garbage>();
  float _anisotropy;
  std::unique_ptr<MeshCopy> _batched;
  /// One depth buffer serves all render textures, since none keeps its depth.
  Surface _sharedDepth;
};

}  // namespace Engine::Gl
