/*
 * Puts the session's description into a label, triggers its animation and remembers whether that
 * animation has reported its end, which decides if RestartDescription shows it again. The static
 * calls reach the overlay through _instance, so before OnInitialize they show nothing. Mini-game
 * starts are heard only while the overlay is open, micro-game starts and ends from initialization
 * on.
 */
#include "game/ui/overlays/MiniGameDescriptionOverlayUI.h"

#include "game/framework/config/GameConfig.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/framework/managers/ScreenCalls.h"
#include "game/microgames/MicroGameSystemManager.h"
#include "platform/engine/GameObject.h"

namespace MiniGameSystem::UI::Overlays {

using GameMechBehaviours::MicroGames::MicroGameSystemManager;
using Managers::LevelManager;
using Managers::MiniGameSystemManager;

void MiniGameDescriptionOverlayUI::OnInitialize() {
  _instance = this;
  Disable();
  // A repeated initialization must not subscribe again, or each handler would run twice per event.
  if (!_subscribed) {
    _subscribed = true;
    _connections += MicroGameSystemManager::MicroGameStarted.Subscribe<&MiniGameDescriptionOverlayUI::OnMicroGameStarted>(this);
    _connections += MicroGameSystemManager::MicroGameFinished.Subscribe<&MiniGameDescriptionOverlayUI::OnMicroGameFinished>(this);
    if (_animEventTriggerDetector)
      _connections += _animEventTriggerDetector->AnimEventOccured.Subscribe<&MiniGameDescriptionOverlayUI::OnAnimEvent>(this);
  }
  // Opened right away because OnBeforeOpen makes the subscription to mini-game starts; a closed
  // overlay would miss the first start.
  if (Config::GameConfig::IsDescriptionsActive()) Managers::ScreenCalls::OpenOverlay(OverlayTypes::MiniGameDescriptionOverlayUI);
}

void MiniGameDescriptionOverlayUI::OnDestroy() {
  // Cleared only if it still points here, so a newer overlay that has registered itself is kept.
  if (_instance == this) _instance = nullptr;
}

void MiniGameDescriptionOverlayUI::OnBeforeOpen(const std::any&) {
  // Opening again without a close in between keeps the single subscription.
  if (_listeningToStarts) return;
  _listeningToStarts = true;
  _openConnections += MiniGameSystemManager::MiniGameStarted.Subscribe<&MiniGameDescriptionOverlayUI::OnMiniGameStarted>(this);
}

void MiniGameDescriptionOverlayUI::OnBeforeClose() {
  if (!_listeningToStarts) return;
  _listeningToStarts = false;
  _openConnections.DisconnectAll();
}

void MiniGameDescriptionOverlayUI::SetGraphics(bool on) {
  for (auto& graphic : _maskableGraphics)
    if (graphic) graphic->SetEnabled(on);
}

void MiniGameDescriptionOverlayUI::OnMiniGameStarted(GameData::MiniGameTypes) {
  ShowDescription(LevelManager::Session.GameDescription());
}

void MiniGameDescriptionOverlayUI::OnAnimEvent(const std::string& name) {
  if (name == "Closed") _isAlreadyFinished = true;
}

void MiniGameDescriptionOverlayUI::Show(const std::string& description) {
  // Each new description counts as unfinished until the animation event "Closed" arrives.
  _isAlreadyFinished = false;
  if (!IsOpen()) {
    Managers::ScreenCalls::OpenOverlay(OverlayTypes::MiniGameDescriptionOverlayUI);
    // If the call above has left the overlay closed, it is opened directly, so that the text and
    // trigger below act on an open one.
    if (!IsOpen()) Open();
  }
  if (_descriptionText) _descriptionText->text = description;
  if (_animator) _animator->SetTrigger("Show");
}

void MiniGameDescriptionOverlayUI::ShowDescription(const std::string& description) {
  // Returning here leaves the shown text and the finished flag as they were.
  if (!Config::GameConfig::IsDescriptionsActive() || description.empty()) return;
  if (auto* overlay = _instance.Get()) overlay->Show(description);
}

void MiniGameDescriptionOverlayUI::RestartDescription() {
  if (!_isAlreadyFinished) ShowDescription(LevelManager::Session.GameDescription());
}

}  // namespace MiniGameSystem::UI::Overlays
