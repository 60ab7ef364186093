/*
 * Makes OpenGL objects and puts off their deletion. A dying owner calls no OpenGL: it adds its
 * kind and name to a shared list, which DeleteAll works through and empties, and which needs the
 * context of those names to be current. Owners hold the list weakly, so once it has gone they
 * leave nothing behind.
 */
#include "engine/render/gl/gl_object.h"

namespace Engine::Gl {

Object::Object(ObjectKind kind, const std::shared_ptr<Garbage>& garbage) : _kind(kind), _garbage(garbage) {
  switch (kind) {
    case ObjectKind::Texture: glGenTextures(1, &_name); break;
    case ObjectKind::Buffer: glGenBuffers(1, &_name); break;
    case ObjectKind::VertexArray: glGenVertexArrays(1, &_name); break;
    case ObjectKind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case ObjectKind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
  }
}

Object::~Object() {
  // An object that is empty or was moved from has no list either.
  if (auto garbage = _garbage.lock()) garbage->emplace_back(_kind, _name);
}

void Object::Swap(Object& other) noexcept {
  std::swap(_kind, other._kind);
  std::swap(_name, other._name);
  std::swap(_garbage, other._garbage);
}

void DeleteAll(Garbage& garbage) {
  for (const auto& [kind, name] : garbage) {
    switch (kind) {
      case ObjectKind::Texture: glDeleteTextures(1, &name); break;
      case ObjectKind::Buffer: glDeleteBuffers(1, &name); break;
      case ObjectKind::VertexArray: glDeleteVertexArrays(1, &name); break;
      case ObjectKind::Framebuffer: glDeleteFramebuffers(1, &name); break;
      case ObjectKind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    }
  }
  garbage.clear();
}

}  // namespace Engine::Gl
