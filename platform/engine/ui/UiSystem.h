#pragma once
// The registries of live UI parts (graphics, layout groups, size fitters) and the end-of-frame
// layout pass.
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

class ContentSizeFitter;
class Graphic;
class LayoutGroup;

class UiSystem : public EngineSystem {
 public:
  static UiSystem* Get();  // null when no engine runs
  int Order() const override { return 50; }

  void OnEndOfFrame() override;

  void Register(Graphic* graphic);
  void Unregister(Graphic* graphic);
  void Register(LayoutGroup* group);
  void Unregister(LayoutGroup* group);
  void Register(ContentSizeFitter* fitter);
  void Unregister(ContentSizeFitter* fitter);

  // Enabled graphics on active objects, in the order they were enabled (holes are null).
  const std::vector<Graphic*>& graphics() const { return _graphics; }
  // Fits every live size fitter, children before parents, then lays out every live layout
  // group, parents before children.
  void RebuildLayouts();

 private:
  std::vector<Graphic*> _graphics;
  std::vector<LayoutGroup*> _groups;
  std::vector<ContentSizeFitter*> _fitters;
  std::size_t _holes = 0;
};

}  // namespace engine
