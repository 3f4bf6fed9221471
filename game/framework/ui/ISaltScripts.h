#pragma once
// An element shown and hidden through Enable and Disable (which switch its main and parent
// objects) while the object that carries its component stays active, so that the component
// keeps receiving events while hidden.
#include "platform/engine/GameObject.h"

namespace MiniGameSystem::UI {

class ISaltScripts {
 public:
  virtual ~ISaltScripts() = default;
  // The scene object that holds the element.
  virtual engine::GameObject* ParentObject() const = 0;
  // The object that carries the element's visible content.
  virtual engine::GameObject* MainObject() const = 0;
  // Enable: the main object, then the parent object; Disable: both off in the same order.
  virtual void Enable() { Switch(true); }
  virtual void Disable() { Switch(false); }

 protected:
  void Switch(bool on) {
    if (auto* main = MainObject()) main->SetActive(on);
    if (auto* parent = ParentObject()) parent->SetActive(on);
  }
};

}  // namespace MiniGameSystem::UI
