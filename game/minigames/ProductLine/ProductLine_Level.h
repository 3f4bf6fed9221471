#pragma once
// One level: its products on the line, the shredder and the counter. Every shred counts; the
// shred that reaches `_totalFakeCount` switches every product's input off and wins the level.
#include <vector>

#include "game/minigames/ProductLine/ProductLine_Line.h"
#include "game/minigames/ProductLine/ProductLine_Product.h"
#include "game/minigames/ProductLine/ProductLine_Shredder.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::ProductLine {

class ProductLine_Gameplay;

class ProductLine_Level : public engine::Behaviour {
 public:
  ProductLine_Level() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<ProductLine_Product>> _objects;
  engine::Ref<ProductLine_Shredder> _shredder;
  engine::Ref<engine::Transform> _respawnPoint;
  engine::Ref<ProductLine_Line> _line;
  engine::Ref<engine::TextLabel3D> _currentShreddedText;
  engine::Ref<engine::TextLabel3D> _totalShreddedText;
  int _totalFakeCount = 0;

  void InitLevel(ProductLine_Gameplay* gameplay);
  void ObjectShredded();
  void StopInputs();

  int CorrectlyShredded() const { return _correctlyShredded; }
  void SetCorrectlyShredded(int count);

 private:
  engine::Ref<ProductLine_Gameplay> _gameplay;
  int _correctlyShredded = 0;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::ProductLine
