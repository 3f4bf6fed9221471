#pragma once
// Building blocks for UI and pointer tests: a screen canvas, elements placed by screen
// pixels, a camera with a physics raycaster, box colliders, and a component that records
// every pointer event it hears into a journal.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace testsupport {

// Records "<object>:<event>" for every pointer event, and the deltas of drags.
class PointerRecorder : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  Journal* journal = nullptr;
  std::vector<engine::Vector2> dragDeltas;
  std::vector<int> fingers;
  bool startedBeforeFirstEvent = false;

  void Start() override { _started = true; }
  void OnPointerDown(const engine::PointerEventData& d) override { Note("down", d); }
  void OnPointerUp(const engine::PointerEventData& d) override { Note("up", d); }
  void OnPointerClick(const engine::PointerEventData& d) override { Note("click", d); }
  void OnPointerEnter(const engine::PointerEventData& d) override { Note("enter", d); }
  void OnPointerExit(const engine::PointerEventData& d) override { Note("exit", d); }
  void OnBeginDrag(const engine::PointerEventData& d) override { Note("begindrag", d); }
  void OnDrag(const engine::PointerEventData& d) override {
    dragDeltas.push_back(d.delta);
    Note("drag", d);
  }
  void OnEndDrag(const engine::PointerEventData& d) override { Note("enddrag", d); }

 private:
  void Note(const char* what, const engine::PointerEventData& d) {
    if (fingers.empty()) startedBeforeFirstEvent = _started;
    fingers.push_back(d.pointerId);
    if (journal) journal->Add(name() + ":" + what);
  }
  bool _started = false;
};

// A full-screen root canvas.
engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
// An image whose screen rect is (x, y, w, h) under a full-screen parent (anchored at the
// parent's lower-left corner).
engine::Image* MakeImage(engine::Transform* parent, const std::string& name, float x, float y, float w, float h);
// A perspective camera at the origin looking along +z, with a physics raycaster.
engine::GameObject* MakeRaycastCamera(const std::string& name = "Camera", float depth = 0);
// A box collider centred at the point.
engine::GameObject* MakeBox(const std::string& name, const engine::Vector3& center, float size = 2.0f);

}  // namespace testsupport
