/*
 * Passes the micro-game's calls on to the bar and answers an opened point with
 * UIAnimationsFinished. Initialize has to come before OpenPoint, since it stores the sprite a
 * badge will show. When the point closes, OnPointClosed either reports at once or instantiates a
 * badge, whose own closing then reports.
 */
#include "game/microgames/ProgressionSystem/ProgressionSystemUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

void ProgressionSystemUI::Initialize(int pointCountEndIncluded, const std::shared_ptr<engine::Sprite>& endPointSprite) {
  _endSprite = endPointSprite;
  if (_progressionBar) _progressionBar->Initialize(pointCountEndIncluded, endPointSprite);
}

void ProgressionSystemUI::InitializeAfterOpening(int filledPointCount) {
  if (_progressionBar) _progressionBar->InitializeAfterOpening(filledPointCount);
}

void ProgressionSystemUI::OpenPoint(int pointIndex) {
  if (!_progressionBar) return;
  // Dropping the earlier subscription keeps a repeated call from reporting twice; subscribing
  // before the bar opens the point also catches a close raised during that call.
  _barConnections.DisconnectAll();
  _barConnections += _progressionBar->PointClosed.Subscribe<&ProgressionSystemUI::OnPointClosed>(this);
  _progressionBar->OpenPoint(pointIndex);
}

void ProgressionSystemUI::SpeedUpForForceClose(int pointIndex) {
  // Remembered because the badge may not exist yet; OnPointClosed applies it right after starting
  // the badge's animation.
  _speedUpForForceClose = true;
  if (_progressionBar) _progressionBar->SpeedUpForForceClose(pointIndex);
}

void ProgressionSystemUI::Dispose() {
  if (_progressionBar) _progressionBar->Dispose();
}

void ProgressionSystemUI::OnPointClosed(bool achievement) {
  _barConnections.DisconnectAll();
  if (!achievement) {
    UIAnimationsFinished.Raise();
    return;
  }
  auto* object = _achievementTemplate.factory ? engine::Assets::Instantiate(_achievementTemplate, transform()) : nullptr;
  auto* badge = object ? object->GetComponent<ProgressionSystemAchievement>() : nullptr;
  if (!badge) {
    engine::Debug::LogError("ProgressionSystem content: the badge template has no badge");
    // The end is reported even without a badge, so a listener is not left waiting.
    UIAnimationsFinished.Raise();
    return;
  }
  object->SetActive(true);
  _achievement = badge;
  badge->Initialize(_endSprite);
  _achievementConnections += badge->AnimClosingFinished.Subscribe<&ProgressionSystemUI::OnAchievementAnimClosingFinished>(this);
  badge->PlayAnimation();
  if (_speedUpForForceClose) badge->SpeedUpForForceClose();
}

void ProgressionSystemUI::OnAchievementAnimClosingFinished() {
  _achievementConnections.DisconnectAll();
  UIAnimationsFinished.Raise();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
