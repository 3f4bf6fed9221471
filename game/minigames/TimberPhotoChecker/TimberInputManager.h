#pragma once
// The decision's swipe area: while active, a release right of the screen's middle band answers
// Real, left of it Fake, and inside it (100 pixels each side of the half width, in whole
// pixels) is no answer.
#include "game/framework/input/PlayerInputBase.h"
#include "game/minigames/TimberPhotoChecker/Falsity.h"
#include "platform/engine/Event.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

class TimberInputManager : public MiniGameSystem::Input::PlayerInputBase {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;
  static constexpr float NoAnswerBand = 100;

  engine::OwnedEvent<TimberInputManager> OnSelected;
  engine::OwnedEvent<TimberInputManager, engine::Vector2> OnDragged;
  engine::OwnedEvent<TimberInputManager, Falsity> OnReleased;
  engine::Ref<engine::Animator> _buttonAnim;  // the swipe hint: trigger "Enter"
  engine::Vector2 _pointerDown{0.0f};
  engine::Vector2 _targetVector{0.0f};

  bool IsActive() const { return _isActive; }
  void SetActiveInputs(bool active) { _isActive = active; }
  // The answer of a release at screen x on a screen of the width.
  static Falsity AnswerFor(float x, int screenWidth);

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData& data) override;
  void OnObjectSelected(const PointerData& data) override;
  void OnObjectReleased(const PointerData& data) override;
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override {}

 private:
  bool _isActive = false;
};

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
