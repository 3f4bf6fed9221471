#pragma once
// The conveyor line: while moving it carries its products along world +x at `_speed`.
#include "platform/engine/Component.h"

namespace MiniGames::ProductLine {

class ProductLine_Line : public engine::Behaviour {
 public:
  ProductLine_Line() { SetFrameCallbacks(engine::CallbackUpdate); }

  float _speed = 0;
  bool Moving = true;

  void Update() override;
};

}  // namespace MiniGames::ProductLine
