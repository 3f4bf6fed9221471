/*
 * Builds sprites and converts their pixel size to world units: 200 pixels at 100 per unit make 2.
 */
#include "platform/engine/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, float width, float height) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  // The texture's size is used only when neither dimension is positive; 64 x 0 stays 64 x 0.
  if (texture && width <= 0 && height <= 0) {
    width = static_cast<float>(texture->width);
    height = static_cast<float>(texture->height);
  }
  s->texture = std::move(texture);
  s->rect = {0, 0, width, height};
  return s;
}

Vector2 Sprite::worldSize() const {
  return {Mathf::SafeDivide(rect.width, pixelsPerUnit), Mathf::SafeDivide(rect.height, pixelsPerUnit)};
}

}  // namespace engine
