#pragma once
// A material: a shader name and colour, float, vector and texture properties by name.
// Renderers share materials; a renderer's own instance is a copy (see Renderer::material).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"

namespace engine {

class Material {
 public:
  explicit Material(std::string materialName = "Material", std::string shader = "Standard");

  std::string name;
  std::string shaderName;
  int renderQueue = 2000;

  // "_Color" and "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

  // Reading a property that was never set gives (0, 0, 0, 0), 0 or null.
  void SetColor(std::string_view property, const Color& c);
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float v);
  float GetFloat(std::string_view property) const;
  void SetInt(std::string_view property, int v) { SetFloat(property, static_cast<float>(v)); }
  int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
  void SetVector(std::string_view property, const Vector4& v);
  Vector4 GetVector(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> t);
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  bool HasProperty(std::string_view property) const;

  // A copy named "<name> (Instance)".
  std::shared_ptr<Material> Instantiate() const;

 private:
  template <class V>
  using Props = std::map<std::string, V, std::less<>>;
  Props<Color> _colors;
  Props<float> _floats;
  Props<Vector4> _vectors;
  Props<std::shared_ptr<Texture>> _textures;
};

}  // namespace engine
