#pragma once
// Base of every panel, popup, overlay and transition: initialise once, open with parameters,
// close with a completion action, and the hooks around each step. Opening an open element or
// closing a closed one does nothing. The open flag is set before the hooks run, so a hook
// that opens or closes the same element again does nothing.
#include <any>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGameSystem::UI {

class BaseUI : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  bool IsOpen() const { return _isOpen; }
  bool IsInitialized() const { return _isInitialized; }

  engine::OwnedEvent<BaseUI> Opened;
  engine::OwnedEvent<BaseUI> Closed;

  // Runs OnInitialize the first time only.
  void Initialize();
  // OnBeforeOpen, show (ISaltScripts.Enable, else the object is activated), OnAfterOpen, Opened.
  void Open(const std::any& parameters = {});
  // OnBeforeClose, hide, OnAfterClose, Closed, then the completion action.
  virtual void Close(Action onComplete = nullptr);

 protected:
  BaseUI() { SetFrameCallbacks(engine::CallbackNone); }

  virtual void OnInitialize() {}
  virtual void OnBeforeOpen(const std::any& parameters) = 0;
  virtual void OnAfterOpen(const std::any& parameters) = 0;
  virtual void OnBeforeClose() = 0;
  virtual void OnAfterClose() = 0;

  void FireClosedEvent() { Closed.Raise(); }

 private:
  void Show(bool show);
  bool _isOpen = false;
  bool _isInitialized = false;
};

}  // namespace MiniGameSystem::UI
