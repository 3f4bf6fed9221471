/*
 * Guards each transition with a flag and then runs the hooks, the visibility switch and the event
 * in a fixed order.
 */
#include "game/framework/ui/BaseUI.h"

#include "game/framework/ui/ISaltScripts.h"
#include "platform/engine/GameObject.h"

namespace MiniGameSystem::UI {

void BaseUI::Initialize() {
  if (_isInitialized) return;
  _isInitialized = true;
  OnInitialize();
}

void BaseUI::Show(bool show) {
  // The interface is found at run time, so a derived class opts in just by inheriting it; its
  // carrying object is then left active.
  if (auto* salt = dynamic_cast<ISaltScripts*>(this)) {
    if (show)
      salt->Enable();
    else
      salt->Disable();
    return;
  }
  gameObject()->SetActive(show);
}

void BaseUI::Open(const std::any& parameters) {
  if (_isOpen) return;
  _isOpen = true;
  OnBeforeOpen(parameters);
  Show(true);
  OnAfterOpen(parameters);
  Opened.Raise();
}

void BaseUI::Close(Action onComplete) {
  if (!_isOpen) return;
  _isOpen = false;
  OnBeforeClose();
  Show(false);
  OnAfterClose();
  Closed.Raise();
  if (onComplete) onComplete();
}

}  // namespace MiniGameSystem::UI
