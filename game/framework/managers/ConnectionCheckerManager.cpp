/*
 * Asks the platform for reachability on every call and forwards popup operations to a reference
 * that may be null, in which case opening and closing do nothing and the popup counts as closed.
 */
#include "game/framework/managers/ConnectionCheckerManager.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace MiniGameSystem::Managers {

void ConnectionCheckerManager::Initialize() {
  _instance = this;
  // A popup reference that is already set is kept; the scene is searched only when there is none.
  if (!_noConnectionPopupUI) {
    _noConnectionPopupUI = engine::Engine::Instance().scene().FindObjectOfType<UI::Popups::NoConnectionPopupUI>(true);
  }
}

bool ConnectionCheckerManager::CheckIsConnectionValid() const {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void ConnectionCheckerManager::OpenPopup() {
  if (_noConnectionPopupUI) _noConnectionPopupUI->Open();
}

void ConnectionCheckerManager::ClosePopup() {
  if (_noConnectionPopupUI) _noConnectionPopupUI->Close();
}

bool ConnectionCheckerManager::IsPopupOpen() const { return _noConnectionPopupUI && _noConnectionPopupUI->IsOpen(); }

}  // namespace MiniGameSystem::Managers
