#pragma once
// An empty component under the root that owns framework-level tweens (the haptics window).
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGameSystem::Managers {

class AssetsManager : public engine::Behaviour {
 public:
  AssetsManager() { SetFrameCallbacks(engine::CallbackNone); }
  static inline engine::Ref<AssetsManager> _instance;
};

}  // namespace MiniGameSystem::Managers
