#pragma once
// Reads a paintable's changed texels, and runs its authored callbacks once when the changed
// ratio reaches completeRatio (checked after each paint step while it is active and enabled).
#include <optional>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {

class PaintableTexture;

class PaintChangeCounter : public Behaviour {
 public:
  PaintChangeCounter();

  // Set by the template; unset, the paintable on this object.
  Ref<PaintableTexture> paintableTexture;
  std::optional<float> completeRatio;
  CallbackList<> onComplete;

  // 0 without a paintable.
  int changedCount() const;
  float changedRatio() const;
  bool completed() const { return _completed; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PaintSystem;
  PaintableTexture* Target() const;
  void Check();
  bool _completed = false;
};

}  // namespace engine
