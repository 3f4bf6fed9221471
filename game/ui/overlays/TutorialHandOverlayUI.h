#pragma once
// The tutorial hand: turns a movement given in world points into a looping hand animation on
// the screen (viewport fractions times the overlay's size, the hand anchored at the overlay's
// lower-left corner). Moves run on game time; a drag loop pauses 1 s before each move and
// after each release. The hand's images are off while a micro-game is open.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/framework/managers/TutorialManager.h"
#include "game/framework/tween/TweenWrapper.h"
#include "game/framework/ui/ISaltScripts.h"
#include "game/framework/ui/OverlayUI.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {
class MicroGameManager;
}

namespace MiniGameSystem::UI::Overlays {

class TutorialHandOverlayUI : public OverlayUI, public ISaltScripts {
 public:
  using HandMovementData = Managers::TutorialManager::HandMovementData;
  static constexpr float DragPauseSeconds = 1.0f;
  static constexpr const char* LoopTypeError = "DoHandMovement: loop type out of range; no movement started";

  TutorialHandOverlayUI() { _type = OverlayTypes::TutorialHandOverlayUI; }

  // Authored.
  engine::Ref<engine::GameObject> _mainObject;
  engine::Ref<engine::RectTransform> _handTransform;
  engine::Ref<engine::Animator> _handAnimator;
  std::vector<engine::Ref<engine::Graphic>> _handGraphics;

  // Shows the hand and starts the movement, replacing a running one.
  void DoHandMovement(const HandMovementData& data);
  // Stops the movement wherever it is and hides the hand.
  void HideHand();
  // The movement being played, if the hand is shown.
  const std::optional<HandMovementData>& ShownHand() const { return _shownHand; }
  const TweenWrapper& CurrentTween() const { return _tweenWrapper; }

  engine::GameObject* ParentObject() const override { return gameObject(); }
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }

 protected:
  void OnInitialize() override;
  void OnBeforeOpen(const std::any&) override {}
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override;
  void OnAfterClose() override {}
  void OnDestroy() override;

 private:
  void OnMicroGameStarted(GameMechBehaviours::MicroGames::MicroGameManager*) { SetGraphics(false); }
  void OnMicroGameFinished(bool) { SetGraphics(true); }
  void SetGraphics(bool on);
  void StartLoop(engine::Vector2 from, engine::Vector2 to, std::uint64_t generation);
  void MoveStarted(engine::Vector2 from);
  void MoveEnded();
  void Stop();

  TweenWrapper _tweenWrapper;
  std::optional<HandMovementData> _shownHand;
  std::uint64_t _generation = 0;
  bool _subscribed = false;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGameSystem::UI::Overlays
