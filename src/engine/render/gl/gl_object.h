#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <utility>
#include <vector>

namespace Engine::Gl {

enum class ObjectKind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer };

/// Names whose owners have gone. They wait here because an owner may die while another context is current.
using Garbage = std::vector<std::pair<ObjectKind, GLuint>>;

/// Owns one OpenGL object. It may outlive its device, whose context has then taken the object with it.
class Object {
 public:
  Object() = default;
  Object(ObjectKind kind, const std::shared_ptr<Garbage>& garbage);
  Object(Object&& other) noexcept { Swap(other); }
  Object& operator=(Object other) noexcept {
    Swap(other);
    return *this;
  }
  ~Object();

  GLuint Name() const { return _name; }
  bool BelongsTo(const std::shared_ptr<Garbage>& garbage) const {
    return !_garbage.owner_before(garbage) && !garbage.owner_before(_garbage);
  }

 private:
  void Swap(Object& other) noexcept;

  ObjectKind _kind = ObjectKind::Texture;
  GLuint _name = 0;
  std::weak_ptr<Garbage> _garbage;
};

void DeleteAll(Garbage& garbage);

}  // namespace Engine::Gl
