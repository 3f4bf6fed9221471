/*
 * Decides when the tutorial hand is shown and remembers its last movement for a replay. Initialize
 * links the instance to the overlay, opens it and listens for level starts; until then ShowHand
 * and HideHand do nothing. ShowHand checks that the running game may use the hand, then passes the
 * movement on and stores it. HideHand marks it finished, which keeps RestartTutorialHand from
 * replaying it.
 */
#include "game/framework/managers/TutorialManager.h"

#include "game/framework/config/GameConfig.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/ScreenCalls.h"
#include "game/ui/overlays/TutorialHandOverlayUI.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::Managers {

using Config::GameConfig;

void TutorialManager::Initialize() {
  _instance = this;
  if (auto* overlay = ScreenCalls::TutorialHandOverlay()) _tutorialHandOverlayUi = overlay;
  ScreenCalls::OpenOverlay(UI::OverlayTypes::TutorialHandOverlayUI);
  if (_tutorialHandOverlayUi && !_tutorialHandOverlayUi->IsOpen()) _tutorialHandOverlayUi->Open();
  _connections += LevelManager::LevelSessionStarted.Subscribe<&TutorialManager::OnLevelSessionStarted>(this);
  _isInitialized = true;
  // Has to follow the flag above, since HideHand returns early without it.
  HideHand();
}

void TutorialManager::OnDestroy() {
  // The state is static, so a manager that is no longer the instance must leave it alone.
  if (_instance == this) {
    _instance = nullptr;
    _isInitialized = false;
    _lastHand.reset();
  }
}

void TutorialManager::ShowHand(const HandMovementData& data) {
  if (!_isInitialized || !_instance) return;
  if (!GameConfig::CanGameTutorialHand(LevelManager::Session.GameType())) return;
  _isAlreadyFinished = false;
  auto* overlay = _instance->_tutorialHandOverlayUi.Get();
  if (overlay) {
    if (!overlay->IsOpen()) {
      ScreenCalls::OpenOverlay(UI::OverlayTypes::TutorialHandOverlayUI);
      overlay->Open();
    }
    overlay->DoHandMovement(data);
  }
  // Stored even when there is no overlay to show it.
  _lastHand = data;
}

void TutorialManager::HideHand() {
  if (!_isInitialized || !_instance) return;
  _isAlreadyFinished = true;
  if (auto* overlay = _instance->_tutorialHandOverlayUi.Get()) overlay->HideHand();
}

void TutorialManager::RestartTutorialHand() {
  if (_lastHand && _lastHand->RenderingCam && !_isAlreadyFinished) ShowHand(*_lastHand);
}

void TutorialManager::OnLevelSessionStarted() {
  // A movement from an earlier game is dropped when the new one may not show the hand.
  if (!GameConfig::CanGameTutorialHand(LevelManager::Session.GameType())) _lastHand.reset();
}

engine::GameObject* TutorialManager::ParentObject() const {
  auto* parent = transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

void TutorialManager::Enable() {
  if (_mainObject) _mainObject->SetActive(true);
  if (auto* parent = ParentObject()) parent->SetActive(true);
}

void TutorialManager::Disable() {
  if (_mainObject) _mainObject->SetActive(false);
  if (auto* parent = ParentObject()) parent->SetActive(false);
}

}  // namespace MiniGameSystem::Managers
