/*
 * Shows money changes on one counter: PlayUIScoreAnimation runs the number from the old value to
 * the new, and PlayFeedbackAnimation adds a text, image, emoji or particle effect chosen by the
 * sign of the amount. The amount is only the size of the change; the counter's end value is read
 * from the level session through Money. Initialize and Dispose bracket the time in which the
 * handler listens to its animators' event detectors.
 */
#include "game/ui/panels/GamePanelFeedbackHandler.h"

#include "game/framework/animation/AnimationController.h"
#include "game/framework/extensions/Extensions.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGameSystem::UI::Panels {

using Managers::LevelManager;

void GamePanelFeedbackHandler::Initialize() {
  // Decided at the panel's first opening and kept for the run.
  if (!_enabledInGameDecided) EnabledInGame = gameObject()->activeSelf();
  _enabledInGameDecided = true;
  // Keeps a repeated Initialize, with no Dispose in between, from subscribing each detector twice.
  if (_listening) return;
  _listening = true;
  for (auto* detector : Detectors())
    _connections += detector->AnimEventOccured.Subscribe<&GamePanelFeedbackHandler::OnFeedbackAnimEvent>(this);
}

void GamePanelFeedbackHandler::Dispose() {
  if (!_listening) return;
  _listening = false;
  _connections.DisconnectAll();
}

// Animators left unassigned, or whose object carries no detector, are skipped, so the list may be
// empty.
std::vector<Animation::AnimEventTriggerDetector*> GamePanelFeedbackHandler::Detectors() const {
  std::vector<Animation::AnimEventTriggerDetector*> out;
  for (const auto* animator :
       {_positiveTextFeedbackAnimator.Get(), _negativeTextFeedbackAnimator.Get(), _positiveImageParticleAnimator.Get(),
        _negativeImageParticleAnimator.Get(), _positiveEmojiFeedbackAnimator.Get(), _negativeEmojiFeedbackAnimator.Get()})
    if (animator)
      if (auto* detector = animator->gameObject()->GetComponent<Animation::AnimEventTriggerDetector>())
        out.push_back(detector);
  return out;
}

int GamePanelFeedbackHandler::Money() const {
  return HandlerType == FeedbackHandlerType::Primary ? LevelManager::Session.Score() : LevelManager::Session.SecondaryScore();
}

void GamePanelFeedbackHandler::SetCurrentUIScoreText() {
  if (!Managers::GameManager::Initialized || !_currentScoreText) return;
  _currentScoreText->text = std::to_string(Money());
}

void GamePanelFeedbackHandler::PlayUIScoreAnimation(int amount) {
  _uiScoreTween.Cancel(true);
  if (amount > 0) {
    if (_gainedScoreText) _gainedScoreText->text = "+" + std::to_string(amount);
    if (_uiScoreAnimator) _uiScoreAnimator->SetTrigger("Gain");
  } else {
    // Zero takes this branch too. No sign is added, since to_string(-20) already gives "-20".
    if (_lostScoreText) _lostScoreText->text = std::to_string(amount);
    if (_uiScoreAnimator) _uiScoreAnimator->SetTrigger("Loss");
  }
  const int money = Money();
  _targetScore = money;
  // The callback holds its own reference to the label and checks it at each step, so it doesn't
  // depend on this handler.
  engine::Ref<engine::TextLabel> label = _currentScoreText;
  // The session must already include the amount: with money 120 and amount 20 the counter runs
  // from 100 to 120, with money 80 and amount -20 from 100 down to 80. Converting before
  // subtracting keeps the difference from overflowing int.
  auto tween = engine::Tween::Value(gameObject(), static_cast<float>(money) - static_cast<float>(amount),
                                    static_cast<float>(money), CounterSeconds, [label](float value) {
                                      if (label) label->text = std::to_string(static_cast<int>(value));
                                    });
  tween.SetIgnoreTimeScale(true);
  _uiScoreTween = LTweenExtension::GetWrapped(tween, gameObject());
}

void GamePanelFeedbackHandler::PlayFeedbackAnimation(int amount, GameData::FeedbackType kind) {
  using GameData::FeedbackType;
  const bool positive = amount > 0;
  switch (kind) {
    case FeedbackType::TextFeedback: {
      const auto& words = positive ? _positiveFeedbackTexts : _negativeFeedbackTexts;
      // With no words to pick from, the animation is skipped too.
      if (words.empty()) return;
      auto& label = positive ? _positiveTextFeedbackUGUI : _negativeTextFeedbackUGUI;
      auto& animator = positive ? _positiveTextFeedbackAnimator : _negativeTextFeedbackAnimator;
      if (label) label->text = Extensions::PickRandom(words);
      if (animator) animator->SetTrigger("Play");
      return;
    }
    case FeedbackType::ImageParticleFeedback: {
      auto& animator = positive ? _positiveImageParticleAnimator : _negativeImageParticleAnimator;
      if (animator) animator->SetTrigger(positive ? "Gain" : "Loss");
      // The haptic goes with gains and losses alike, even when no animator is assigned.
      Managers::VibrationManager::TriggerVibration(engine::HapticTypes::MediumImpact, 1.0f, 5.0f, true);
      return;
    }
    case FeedbackType::EmojiFeedback: {
      auto& animator = positive ? _positiveEmojiFeedbackAnimator : _negativeEmojiFeedbackAnimator;
      if (animator) animator->SetTrigger(positive ? "Play" : "Fail");
      return;
    }
    case FeedbackType::ParticleFeedback: {
      const auto& tmpl = positive ? _positiveParticleSystem : _negativeParticleSystem;
      if (!tmpl.factory) return;
      // The burst is attached two levels up, so it isn't a child of the handler's own object.
      auto* parent = gameObject()->transform()->parent();
      auto* burst = engine::Assets::Instantiate(tmpl, parent ? parent->parent() : nullptr);
      if (!burst) return;
      engine::Ref<engine::GameObject> ref(burst);
      // The burst may be gone before the five seconds are over, so the reference is checked first.
      engine::Tween::DelayedCall(burst, ParticleLifeSeconds, [ref] {
        if (ref) engine::Destroy(ref);
      });
      return;
    }
    case FeedbackType::None:
      return;
  }
}

float GamePanelFeedbackHandler::GetPositiveImageParticleFeedbackAnimationLength() const {
  return Animation::AnimationController::GetAnimationLength(PositiveImageParticleClip, _positiveImageParticleAnimator.Get());
}

// Refreshing the text after enabling brings in money that changed while the handler was off.
void GamePanelFeedbackHandler::Enable() {
  ISaltScripts::Enable();
  SetCurrentUIScoreText();
}

}  // namespace MiniGameSystem::UI::Panels
