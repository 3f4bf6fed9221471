#pragma once
// The touch selection of the run (an engine system, made on first use): the selections held
// by fingers and the enabled drags. Right after pointer routing each frame it ends the
// selections whose finger has lifted or was cancelled (their finger-up), then moves the drags
// of the selections still held, so Update and LateUpdate see them in place.
#include <cstdint>
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

class FingerDrag;
class FingerSelectable;

class TouchSelectionSystem : public EngineSystem {
 public:
  static TouchSelectionSystem& Current();
  static TouchSelectionSystem* IfExists();

  void OnAfterInput() override;

  // The selectable the finger holds; null when it holds none.
  FingerSelectable* HeldBy(int finger) const;
  std::size_t heldCount() const { return _held.size(); }

 private:
  friend class FingerSelectable;
  friend class FingerDrag;
  std::uint64_t Hold(FingerSelectable* selectable);  // the new selection's number
  void Drop(FingerSelectable* selectable);
  void Add(FingerDrag* drag);
  void Remove(FingerDrag* drag);

  std::vector<FingerSelectable*> _held;
  std::vector<FingerDrag*> _drags;
  std::uint64_t _selections = 0;
};

}  // namespace engine
