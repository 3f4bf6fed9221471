#pragma once
// Screen images: a sprite with a fill amount, or a raw texture.
#include <memory>
#include <string>

#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  // The sprite's name; empty without one.
  const std::string& spriteName() const;
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);  // clamped to 0..1

 private:
  float _fillAmount = 1;
};

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
};

}  // namespace engine
