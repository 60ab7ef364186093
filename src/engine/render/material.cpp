/*
 * Stores a shader's property values in two lists, vectors and textures, searched by name. Floats
 * and colours are kept as vectors, and the setters for the main texture's scale and offset share
 * one of them. The Find methods report an unset property as null, while the Get methods put a
 * default in its place.
 */
#include "engine/render/material.h"

namespace Engine {
namespace {

// Scale in x and y, offset in z and w.
constexpr std::string_view kTiling = "_MainTex_ST";

// Returns a pointer into the list, or null. It holds only until the list grows.
template <class Properties>
auto* FindNamed(Properties& properties, std::string_view name) {
  const auto found = std::ranges::find_if(properties, [&](const auto& property) { return property.name == name; });
  return found == properties.end() ? nullptr : &*found;
}

}  // namespace

std::shared_ptr<Material> Material::Create(Shader shader, Color color, std::shared_ptr<Texture> mainTexture) {
  auto material = std::make_shared<Material>(std::move(shader));
  material->SetMainColor(color);
  // A null texture still gets an entry, but FindTexture and GetTexture return null for it as for a
  // missing one.
  material->SetMainTexture(std::move(mainTexture));
  return material;
}

void Material::SetVector(std::string_view property, Vector4 value) {
  // Overwriting in place keeps each name in the list once.
  if (Value* known = FindNamed(_values, property)) {
    known->value = value;
  } else {
    _values.push_back({std::string(property), value});
  }
}

void Material::SetColor(std::string_view property, Color value) {
  SetVector(property, Vector4(value.r, value.g, value.b, value.a));
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  if (TextureValue* known = FindNamed(_textures, property)) {
    known->texture = std::move(texture);
  } else {
    _textures.push_back({std::string(property), std::move(texture)});
  }
}

// Adding another vector property may move the list, so the pointer should not be kept across that.
const Vector4* Material::FindValue(std::string_view property) const {
  const Value* known = FindNamed(_values, property);
  return known ? &known->value : nullptr;
}

const Texture* Material::FindTexture(std::string_view property) const {
  const TextureValue* known = FindNamed(_textures, property);
  return known ? known->texture.get() : nullptr;
}

Vector4 Material::GetVector(std::string_view property) const {
  const Vector4* value = FindValue(property);
  return value ? *value : Vector4();
}

Color Material::GetColor(std::string_view property) const {
  const Vector4* value = FindValue(property);
  return value ? Color(value->x, value->y, value->z, value->w) : Color::kWhite;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  const TextureValue* known = FindNamed(_textures, property);
  return known ? known->texture : nullptr;
}

Vector2 Material::MainTextureScale() const {
  const Vector4* tiling = FindValue(kTiling);
  // An unset scale must be one; GetVector's zero would shrink the whole texture to a single point.
  return tiling ? Vector2(tiling->x, tiling->y) : Vector2::kOne;
}

Vector2 Material::MainTextureOffset() const {
  // Here the zero of an unset vector is the right default.
  const Vector4 tiling = GetVector(kTiling);
  return {tiling.z, tiling.w};
}

void Material::SetMainTextureScale(Vector2 scale) {
  // The offset is read back because the vector is replaced whole. A scale of (2, 3) on a new
  // material stores (2, 3, 0, 0).
  const Vector2 offset = MainTextureOffset();
  SetVector(kTiling, Vector4(scale.x, scale.y, offset.x, offset.y));
}

void Material::SetMainTextureOffset(Vector2 offset) {
  // An offset of (0.5, 0) on a new material stores (1, 1, 0.5, 0), with the default scale written
  // out.
  const Vector2 scale = MainTextureScale();
  SetVector(kTiling, Vector4(scale.x, scale.y, offset.x, offset.y));
}

}  // namespace Engine
