#pragma once
// Textures as render state: a name, a size and sampling settings; no pixels.
#include <string>

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

class Texture {
 public:
  Texture() = default;
  Texture(std::string textureName, int w, int h) : name(std::move(textureName)), width(w), height(h) {}
  virtual ~Texture() = default;

  std::string name;
  int width = 0;
  int height = 0;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
};

class Texture2D : public Texture {
 public:
  using Texture::Texture;
};

// A reflection or sky cube map.
class Cubemap : public Texture {
 public:
  using Texture::Texture;
};

}  // namespace engine
