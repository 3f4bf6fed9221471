#pragma once
// A sprite: a named rectangle of a texture, with its pivot and pixels per world unit.
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Texture.h"

namespace engine {

class Sprite {
 public:
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};  // normalised
  float pixelsPerUnit = 100.0f;

  // A sprite over the whole texture (or of the given pixel size when there is none).
  static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture, float width = 0,
                                        float height = 0);
  Vector2 worldSize() const;  // 0 when pixelsPerUnit is not positive
};

}  // namespace engine
