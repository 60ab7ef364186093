/*
 * Keeps the GL objects behind textures, meshes and batched geometry. The first bind of a texture
 * or mesh uploads it and leaves the copy in the resource's own slot, where later binds find it; a
 * draw list instead refills one vertex array that the constructor lays out. The objects are made
 * with the shared `_garbage` list, which also tells this instance's copies from those of another.
 * The methods work through GL's current bindings, so the order of the bind calls matters
 * throughout.
 */
#include "engine/render/gl/gl_resources.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Engine::Gl {
namespace {

/// As laid out in common.glsl.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kBones, kWeights };

// GL takes the offset into a bound buffer through a pointer parameter.
const void* AtOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Records the attribute in the bound vertex array, with the buffer bound to GL_ARRAY_BUFFER at
// this moment as its source, so both must be bound before. A stride of 0 means tightly packed
// values.
void PointAt(Attribute attribute, int components, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  if (attribute == kBones) {
    // Bone numbers stay integers on the way to the shader; the other call would turn them into
    // floats.
    glVertexAttribIPointer(attribute, components, type, static_cast<GLsizei>(stride), AtOffset(offset));
  } else {
    // Types other than float are normalized, so a colour byte of 255 arrives as 1.0.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          AtOffset(offset));
  }
}

template <class T>
void Append(std::vector<std::byte>& bytes, const std::vector<T>& values) {
  const auto added = std::as_bytes(std::span(values));
  bytes.insert(bytes.end(), added.begin(), added.end());
}

template <class T>
void Store(GLenum target, const std::vector<T>& values, GLenum usage) {
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

// Takes the image by value, so the caller's stays as it was. The rows are flipped because GL
// expects the bottom one first. Adding 127 rounds to the nearest: a channel of 200 at alpha 128
// gives (25600 + 127) / 255 = 100.
Image PremultipliedBottomUp(Image image) {
  image.FlipVertically();
  for (Color32& pixel : image.pixels) {
    if (pixel.a == 255) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
    }
  }
  return image;
}

// Fills level 0 of the texture that is bound to the active unit.
void StorePixels(const Texture& texture) {
  if (texture.Format() == TextureFormat::DistanceField) {
    // These rows are bottom first already and hold one byte a pixel, so they need neither the flip
    // nor the premultiplying.
    const std::vector<uint8_t> rows = texture.RowsBottomUp();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE, rows.data());
    return;
  }
  const Image image = PremultipliedBottomUp(texture.ToImage());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
}

}  // namespace

// `_garbage` is declared before `_batched`, so it exists when MakeBoundBuffers makes its first
// objects. That call leaves the new vertex array and buffers bound, and the PointAt calls record
// the batch layout in them once; later uploads change only the data.
Resources::Resources(float anisotropy) : _anisotropy(anisotropy), _batched(MakeBoundBuffers()) {
  PointAt(kPosition, 3, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, position));
  PointAt(kUv, 2, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, uv));
  PointAt(kColor, 4, GL_UNSIGNED_BYTE, sizeof(BatchVertex), offsetof(BatchVertex, color));
  // By default GL expects each row to start at a multiple of 4 bytes. A one-channel texture 5
  // pixels wide would then be read at 8 bytes a row and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // What a shader reads where a mesh has no such list.
  glVertexAttrib3f(kNormal, 0, 1, 0);
  glVertexAttrib4f(kColor, 1, 1, 1, 1);
}

TextureCopy& Resources::CopyOf(const Texture& texture) {
  auto* copy = static_cast<TextureCopy*>(texture.gpu.copy.get());
  // A copy made with another garbage list names objects of another Resources, so it is replaced
  // like a missing one.
  if (!copy || !copy->texture.BelongsTo(_garbage)) texture.gpu.copy = Upload(texture);
  return static_cast<TextureCopy&>(*texture.gpu.copy);
}

void Resources::Bind(const Texture& texture) { glBindTexture(GL_TEXTURE_2D, CopyOf(texture).texture.Name()); }

std::unique_ptr<TextureCopy> Resources::Upload(const Texture& texture) {
  auto copy = std::make_unique<TextureCopy>();
  // The texture must stay bound to the end of this method, since the calls below act on the bound
  // texture.
  copy->texture = Make(ObjectKind::Texture);
  glBindTexture(GL_TEXTURE_2D, copy->texture.Name());
  StorePixels(texture);

  const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // The filter has to be set even without mipmaps: GL's default reads mip levels, and a texture
  // that lacks them counts as incomplete and samples as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  if (texture.mipmaps) {
    // Derives the smaller levels from level 0, so the pixels must be stored by now.
    glGenerateMipmap(GL_TEXTURE_2D);
    if (_anisotropy > 1) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, _anisotropy);
  }
  return copy;
}

// The returned copy tells the caller where each submesh starts in the index buffer.
const MeshCopy& Resources::Bind(const Mesh& mesh) {
  const auto* known = static_cast<MeshCopy*>(mesh.gpu.copy.get());
  if (!known || !known->vertexArray.BelongsTo(_garbage)) mesh.gpu.copy = Upload(mesh);
  const auto& copy = static_cast<MeshCopy&>(*mesh.gpu.copy);
  glBindVertexArray(copy.vertexArray.Name());
  return copy;
}

std::unique_ptr<MeshCopy> Resources::MakeBoundBuffers() {
  auto copy = std::make_unique<MeshCopy>();
  copy->vertexArray = Make(ObjectKind::VertexArray);
  copy->vertices = Make(ObjectKind::Buffer);
  copy->indices = Make(ObjectKind::Buffer);
  // The vertex array comes first because it remembers the element buffer bound while it is
  // current. It does not remember GL_ARRAY_BUFFER; only the attribute calls capture that.
  glBindVertexArray(copy->vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, copy->vertices.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy->indices.Name());
  return copy;
}

// Lays the lists one after another in a single buffer. For 4 vertices with all lists, positions
// start at byte 0, normals at 48, uvs at 96 and colours at 128.
std::unique_ptr<MeshCopy> Resources::Upload(const Mesh& mesh) {
  auto copy = MakeBoundBuffers();
  std::vector<std::byte> vertices;
  const auto add = [&](Attribute attribute, int components, GLenum type, const auto& values) {
    // A list that does not match the positions in length is left out. Its attribute stays
    // disabled, and the shader reads the constant set in the constructor.
    if (values.size() != mesh.positions.size()) return;
    // The offset is the buffer's size so far, so this must run before the list is appended.
    PointAt(attribute, components, type, 0, vertices.size());
    Append(vertices, values);
  };
  add(kPosition, 3, GL_FLOAT, mesh.positions);
  add(kNormal, 3, GL_FLOAT, mesh.normals);
  add(kUv, 2, GL_FLOAT, mesh.uvs);
  add(kColor, 4, GL_UNSIGNED_BYTE, mesh.colors);
  if (mesh.boneWeights.size() == mesh.positions.size()) {
    // Bones and weights alternate within one list, hence the stride of a whole BoneWeight for
    // both.
    PointAt(kBones, 4, GL_UNSIGNED_BYTE, sizeof(BoneWeight), vertices.size() + offsetof(BoneWeight, bones));
    PointAt(kWeights, 4, GL_FLOAT, sizeof(BoneWeight), vertices.size() + offsetof(BoneWeight, weights));
    Append(vertices, mesh.boneWeights);
  }
  Store(GL_ARRAY_BUFFER, vertices, GL_STATIC_DRAW);

  std::vector<uint32_t> indices;
  for (const auto& subMesh : mesh.subMeshes) {
    // Counted in indices, not bytes: submeshes of 36 and 6 indices start at 0 and 36. All
    // submeshes index the same vertices, so their numbers need no shifting.
    copy->firstIndices.push_back(indices.size());
    indices.insert(indices.end(), subMesh.begin(), subMesh.end());
  }
  Store(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
  return copy;
}

void Resources::Upload(const DrawList& list) {
  BindBatched();
  // Binding the vertex array brought back its index buffer but not this one, so it is bound by
  // hand.
  glBindBuffer(GL_ARRAY_BUFFER, _batched->vertices.Name());
  Store(GL_ARRAY_BUFFER, list.Vertices(), GL_STREAM_DRAW);
  Store(GL_ELEMENT_ARRAY_BUFFER, list.Indices(), GL_STREAM_DRAW);
}

void Resources::BindBatched() { glBindVertexArray(_batched->vertexArray.Name()); }

// Leaves the renderbuffer bound. A sample count of 0 gives plain storage without multisampling.
Object Resources::MakeRenderbuffer(GLenum format, int width, int height, int samples) {
  Object buffer = Make(ObjectKind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  return buffer;
}

// The framebuffer is made on first use and kept in the texture's copy. It is left bound on return.
void Resources::BindAsTarget(const Texture& texture, bool withDepth) {
  TextureCopy& copy = CopyOf(texture);
  if (!copy.framebuffer.Name()) copy.framebuffer = Make(ObjectKind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture.Name(), 0);
  if (withDepth && (texture.Width() > _sharedDepth.width || texture.Height() > _sharedDepth.height)) {
    // Each side only grows: after targets of 512x256 and 256x512 the buffer is 512x512. A depth
    // buffer larger than the colour texture is allowed in GLES 3.
    _sharedDepth.width = std::max(_sharedDepth.width, texture.Width());
    _sharedDepth.height = std::max(_sharedDepth.height, texture.Height());
    _sharedDepth.depth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, _sharedDepth.width, _sharedDepth.height, 0);
  }
  // Attached anew on each call, because the shared buffer may have been replaced since this
  // framebuffer was last used. Name 0 detaches it.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                            withDepth ? _sharedDepth.depth.Name() : 0);
}

// Colour and depth get the same sample count, without which the framebuffer would be incomplete.
// It is left bound.
Surface Resources::MakeSurface(int width, int height, int samples) {
  Surface surface{Make(ObjectKind::Framebuffer), MakeRenderbuffer(GL_RGBA8, width, height, samples),
                  MakeRenderbuffer(GL_DEPTH_COMPONENT24, width, height, samples), width, height};
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer.Name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, surface.color.Name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, surface.depth.Name());
  return surface;
}

}  // namespace Engine::Gl
