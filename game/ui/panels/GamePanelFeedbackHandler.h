#pragma once
// One money counter of the game panel with its gain and loss feedback: the counter runs to
// the session's money over 0.85 s of real time, and each feedback kind plays its animator
// trigger, haptic or particle burst.
#include <string>
#include <vector>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/framework/gamedata/FeedbackType.h"
#include "game/framework/tween/TweenWrapper.h"
#include "game/framework/ui/ISaltScripts.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::UI::Panels {

enum class FeedbackHandlerType { Primary = 0, Secondary = 1 };

class GamePanelFeedbackHandler : public engine::Behaviour, public ISaltScripts {
 public:
  static constexpr float CounterSeconds = 0.85f;
  static constexpr float ParticleLifeSeconds = 5.0f;
  static constexpr const char* PositiveImageParticleClip = "PositiveImageParticleFeedbackAnimation";

  GamePanelFeedbackHandler() { SetFrameCallbacks(engine::CallbackNone); }

  // Authored.
  engine::Ref<engine::GameObject> _mainObject;
  FeedbackHandlerType HandlerType = FeedbackHandlerType::Primary;
  engine::Ref<engine::Animator> _uiScoreAnimator;
  engine::Ref<engine::TextLabel> _currentScoreText;
  engine::Ref<engine::TextLabel> _gainedScoreText;
  engine::Ref<engine::TextLabel> _lostScoreText;
  engine::Template _positiveParticleSystem;
  engine::Template _negativeParticleSystem;
  std::vector<std::string> _positiveFeedbackTexts;
  std::vector<std::string> _negativeFeedbackTexts;
  engine::Ref<engine::Animator> _positiveTextFeedbackAnimator;
  engine::Ref<engine::TextLabel> _positiveTextFeedbackUGUI;
  engine::Ref<engine::Animator> _negativeTextFeedbackAnimator;
  engine::Ref<engine::TextLabel> _negativeTextFeedbackUGUI;
  engine::Ref<engine::Animator> _positiveImageParticleAnimator;
  engine::Ref<engine::Animator> _negativeImageParticleAnimator;
  engine::Ref<engine::Animator> _positiveEmojiFeedbackAnimator;
  engine::Ref<engine::Animator> _negativeEmojiFeedbackAnimator;

  // Whether the handler's object was active at initialisation; only such handlers follow the
  // panel's hideable objects.
  bool EnabledInGame = false;

  void Initialize();
  void Dispose();
  void SetCurrentUIScoreText();
  void PlayUIScoreAnimation(int amount);
  void PlayFeedbackAnimation(int amount, GameData::FeedbackType kind);
  float GetPositiveImageParticleFeedbackAnimationLength() const;

  int TargetScore() const { return _targetScore; }
  const TweenWrapper& ScoreTween() const { return _uiScoreTween; }

  engine::GameObject* ParentObject() const override { return gameObject(); }
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }
  void Enable() override;

 private:
  int Money() const;
  std::vector<Animation::AnimEventTriggerDetector*> Detectors() const;
  void OnFeedbackAnimEvent(const std::string&) {}

  TweenWrapper _uiScoreTween;
  int _targetScore = 0;
  bool _listening = false;
  engine::ScopedConnections _connections;  // its detectors, from Initialize to Dispose
  bool _enabledInGameDecided = false;
};

}  // namespace MiniGameSystem::UI::Panels
