#pragma once
// An on/off switch: a click flips it; onValueChanged hears each change.
#include "platform/engine/CallbackList.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  CallbackList<bool> onValueChanged;

  bool isOn() const { return _isOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { _isOn = on; }
  void Click();
  void OnPointerClick(const PointerEventData& data) override;

 private:
  bool _isOn = false;
};

}  // namespace engine
