#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

class Texture;

enum class Blend { Opaque, Alpha, Additive };

/// A program in assets/shaders and the state it is drawn with. Blended surfaces write no depth.
struct Shader {
  std::string name = "unlit";
  Blend blend = Blend::Alpha;
  bool doubleSided = false;
  bool depthTest = true;

  static Shader Lit(Blend blend = Blend::Opaque) { return {"lit", blend}; }
  static Shader Character() { return {"character", Blend::Opaque}; }
  static Shader Metal() { return {"metal", Blend::Opaque}; }
  static Shader Unlit(Blend blend = Blend::Alpha) { return {"unlit", blend, true}; }
  static Shader Grayscale() { return {"grayscale", Blend::Alpha, true}; }
  /// From "_Color" at the left to "_Color2" at the right.
  static Shader TwoColor() { return {"two_color", Blend::Alpha, true}; }
  static Shader Sky() { return {"sky", Blend::Opaque, true}; }
};

/// A shader with values for its named properties. Renderers share a material; Copy() makes one that is separate.
class Material {
 public:
  struct Value {
    std::string name;
    Vector4 value;
  };
  struct TextureValue {
    std::string name;
    std::shared_ptr<Texture> texture;
  };

  explicit Material(Shader shader) : shader(std::move(shader)) {}
  static std::shared_ptr<Material> Create(Shader shader, Color color = {1, 1, 1, 1},
                                          std::shared_ptr<Texture> mainTexture = nullptr);
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }
  /// A copy that shows another main texture.
  std::shared_ptr<Material> CopyWith(std::shared_ptr<Texture> mainTexture) const {
    std::shared_ptr<Material> copy = Copy();
    copy->SetMainTexture(std::move(mainTexture));
    return copy;
  }

  void SetFloat(std::string_view property, float value) { SetVector(property, Vector4(value, 0, 0, 0)); }
  void SetVector(std::string_view property, Vector3 value) { SetVector(property, Vector4(value, 0)); }
  void SetVector(std::string_view property, Vector4 value);
  void SetColor(std::string_view property, Color value);
  /// Null brings back the shader's default.
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);

  /// Zero when unset.
  float GetFloat(std::string_view property) const { return GetVector(property).x; }
  Vector4 GetVector(std::string_view property) const;
  /// White when unset.
  Color GetColor(std::string_view property) const;
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;

  Color MainColor() const { return GetColor("_Color"); }
  void SetMainColor(Color color) { SetColor("_Color", color); }
  std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
  Vector2 MainTextureScale() const;
  void SetMainTextureScale(Vector2 scale);
  Vector2 MainTextureOffset() const;
  void SetMainTextureOffset(Vector2 offset);

  /// Null when the property is unset.
  const Vector4* FindValue(std::string_view property) const;
  const Texture* FindTexture(std::string_view property) const;

  std::string name;
  Shader shader;
  /// Orders surfaces of one sorting order, lowest first, before distance does. Marks on the ground go below zero.
  int queue = 0;

 private:
  std::vector<Value> _values;
  std::vector<TextureValue> _textures;
};

}  // namespace Engine
