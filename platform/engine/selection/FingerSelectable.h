#pragma once
// Makes its object selectable by a finger. A press that pointer routing gives it (on its
// object, or on a child with no press handler of its own) selects it with that finger and
// runs OnSelected(finger); when that finger lifts or is cancelled while the object is still
// selected, OnSelectedFingerUp(finger) runs, once. Deselect ends the selection with no
// finger-up, then or at the later release; disabling or deactivating a selected selectable
// does the same. One finger holds one object, and a press of another finger on a held object
// is ignored. New selections need the nearest TouchSelectionRoot above to be enabled.
#include <cstdint>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/input/PointerHandlers.h"

namespace engine {

class Camera;

class FingerSelectable : public Behaviour, public IPointerDownHandler {
 public:
  FingerSelectable();
  ~FingerSelectable() override;

  CallbackList<int> OnSelected;          // the finger id
  CallbackList<int> OnSelectedFingerUp;  // the finger id

  bool isSelected() const { return _finger >= 0; }
  int selectingFinger() const { return _finger; }  // -1 when not selected
  // The camera through which the selecting press hit the object; null when there was none.
  Camera* pressCamera() const;
  // Numbers each selection, from 1; 0 while not selected.
  std::uint64_t selectionId() const { return _selection; }

  // Ends the selection without a finger-up; nothing when not selected.
  void Deselect();

  void OnPointerDown(const PointerEventData& data) override;
  void OnDisable() override;

 private:
  friend class TouchSelectionSystem;
  void Clear();
  // The selecting finger has lifted or was cancelled (called by the selection system).
  void FingerUp();

  int _finger = -1;
  std::uint64_t _selection = 0;
  Ref<Camera> _pressCamera;
};

}  // namespace engine
