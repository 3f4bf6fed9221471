/*
 * Keeps a material's properties in one map per value type, so a colour and a float may share a
 * name without clashing. Setters add or overwrite through Put; getters read through Get, which
 * hands back a fallback and adds nothing when the name is unknown.
 */
#include "platform/engine/Material.h"

namespace engine {
namespace {
template <class M, class V>
void Put(M& map, std::string_view key, V value) {
  // The maps' transparent comparison lets find take the view, so a std::string is built only for a
  // new key.
  if (auto it = map.find(key); it != map.end()) it->second = std::move(value);
  else map.emplace(std::string(key), std::move(value));
}
template <class M>
auto Get(const M& map, std::string_view key, typename M::mapped_type fallback) {
  auto it = map.find(key);
  return it == map.end() ? fallback : it->second;
}
}  // namespace

Material::Material(std::string materialName, std::string shader)
    : name(std::move(materialName)), shaderName(std::move(shader)) {
  // Without this entry color() would give the transparent black fallback.
  _colors.emplace("_Color", Color::White());
}

void Material::SetColor(std::string_view p, const Color& c) { Put(_colors, p, c); }
Color Material::GetColor(std::string_view p) const { return Get(_colors, p, Color::Clear()); }
void Material::SetFloat(std::string_view p, float v) { Put(_floats, p, v); }
float Material::GetFloat(std::string_view p) const { return Get(_floats, p, 0.0f); }
void Material::SetVector(std::string_view p, const Vector4& v) { Put(_vectors, p, v); }
Vector4 Material::GetVector(std::string_view p) const { return Get(_vectors, p, Vector4(0.0f)); }
void Material::SetTexture(std::string_view p, std::shared_ptr<Texture> t) { Put(_textures, p, std::move(t)); }
std::shared_ptr<Texture> Material::GetTexture(std::string_view p) const { return Get(_textures, p, nullptr); }

bool Material::HasProperty(std::string_view p) const {
  return _colors.count(p) || _floats.count(p) || _vectors.count(p) || _textures.count(p);
}

std::shared_ptr<Material> Material::Instantiate() const {
  // The maps are copied but texture pointers still refer to the same textures.
  auto copy = std::make_shared<Material>(*this);
  copy->name = name + " (Instance)";
  return copy;
}

}  // namespace engine
