#pragma once
// Screen images: a sprite by name with fill amount, or a raw texture by name.
#include <string>

#include "platform/engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  std::string sprite;
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);  // clamped to 0..1

 private:
  float _fillAmount = 1;
};

class RawImage : public Graphic {
 public:
  std::string texture;
};

}  // namespace engine
