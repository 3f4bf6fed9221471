#pragma once
// The paint step, once a frame after tweens and animators: every live painter stamps the
// live paintables; then each paintable that painting changed raises OnChanged(false) once,
// each that a preview stamped OnChanged(true), and the change counters check their goal.
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

namespace engine {

class PaintableTexture;
class PaintChangeCounter;
class Painter;

class PaintSystem : public EngineSystem {
 public:
  static PaintSystem* Get();  // null when no engine runs
  int Order() const override { return 30; }  // after animators
  void OnAfterUpdate() override;

  void Register(Painter* painter);
  void Unregister(Painter* painter);
  void Register(PaintableTexture* paintable);
  void Unregister(PaintableTexture* paintable);
  void Register(PaintChangeCounter* counter);
  void Unregister(PaintChangeCounter* counter);

 private:
  std::vector<Ref<Painter>> _painters;
  std::vector<Ref<PaintableTexture>> _paintables;
  std::vector<Ref<PaintChangeCounter>> _counters;
};

}  // namespace engine
