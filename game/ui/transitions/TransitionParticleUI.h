#pragma once
// Full-screen transitions: a particle burst that plays for its particles' life and closes
// itself, and an alpha fade that covers the screen at 230/255 until asked to close. Both run
// on real time, so they also play while a micro-game has stopped the game's time.
#include "game/framework/tween/TweenWrapper.h"
#include "game/framework/ui/ISaltScripts.h"
#include "game/framework/ui/TransitionUI.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Image.h"

namespace MiniGameSystem::UI::Transitions {

class TransitionParticleUI : public TransitionUI {
 public:
  virtual float MaxParticleLifeTime() const = 0;

 protected:
  void OnBeforeOpen(const std::any&) override { _tweenWrapper.Cancel(true); }
  void OnAfterOpen(const std::any&) override;
  void OnBeforeClose() override {}
  void OnAfterClose() override {}

  TweenWrapper _tweenWrapper;
};

class MinigameTransitionParticleUI : public TransitionParticleUI, public ISaltScripts {
 public:
  // Authored.
  engine::Ref<engine::GameObject> _mainObject;
  engine::Ref<engine::ParticleSystem> _particleSystem;

  // The effect's main duration plus its largest start lifetime.
  float MaxParticleLifeTime() const override;

  engine::GameObject* ParentObject() const override { return gameObject(); }
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }

 protected:
  void OnInitialize() override { Disable(); }
};

class AlphaTweenTransitionUI : public TransitionUI {
 public:
  static constexpr float ShownAlpha = 230.0f / 255.0f;
  static constexpr float FadeSeconds = 0.3f;

  engine::OwnedEvent<AlphaTweenTransitionUI> ImageShown;
  engine::Ref<engine::Image> _image;

  void CloseYourself();

 protected:
  void OnBeforeOpen(const std::any&) override {}
  void OnAfterOpen(const std::any&) override;
  void OnBeforeClose() override {}
  void OnAfterClose() override {}

 private:
  void Fade(float from, float to, bool closeAtEnd);
  TweenWrapper _alphaTween;
};

// Deactivates its object 3.5 s of real time after each enabling.
class Particles : public engine::Behaviour {
 public:
  static constexpr float LifeSeconds = 3.5f;
  Particles() { SetFrameCallbacks(engine::CallbackNone); }
  void OnEnable() override;

 private:
  TweenWrapper _delayTween;
};

}  // namespace MiniGameSystem::UI::Transitions
