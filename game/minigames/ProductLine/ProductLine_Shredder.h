#pragma once
// The shredder: its slots are used in turn (the first tap of a level takes slot 1) and it
// plays "Shred" at every shred.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::ProductLine {

class ProductLine_Shredder : public engine::Behaviour {
 public:
  ProductLine_Shredder() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<engine::Transform>> _shredTransforms;
  engine::Ref<engine::Animator> _shredderAnimator;

  void Shred();
  // The next slot; null, with a content error, when the shredder has none.
  engine::Transform* ReturnAvailableShredTransform();

  int CurrentShredIndex() const { return _currentShredIndex; }

 private:
  int _currentShredIndex = 0;
};

}  // namespace MiniGames::ProductLine
