#pragma once
// Plays the shell game once the camera's intro has ended: the first touch shows the real item
// (or items) and starts the shuffle; when the shuffle's event "OnShufflingEnd" comes, the
// first tap on a box is the choice.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/FindTheReal/FindTheRealCameraAnimationEvent.h"
#include "game/minigames/FindTheReal/GiftBoxBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts {

class FindTheRealGameplayManager : public engine::Behaviour {
 public:
  static constexpr const char* ShufflingEndEvent = "OnShufflingEnd";
  static constexpr float FinishAfter = 1.0f;
  static constexpr float FinishDelay = 1.5f;
  static constexpr float SecondChanceAfter = 2.5f;

  FindTheRealGameplayManager() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<GiftBoxBehaviour>> _boxList;
  // The boxes' shuffle, on this object and disabled until the real item has been shown.
  engine::Ref<engine::Animator> _shuffleAnimator;
  engine::Ref<engine::Animator> _customerAnimator;  // "Clap"
  engine::Ref<engine::GameObject> _tutorialObject;
  engine::Ref<FindTheRealCameraAnimationEvent> _cameraAnimationEvent;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _genericInputHandler;

  void OnIntroEnd();
  void HandleTutorialOnFirstTouch(const MiniGameSystem::Input::PointerData& data);
  void OnShufflingEnd();
  void OnBoxSelected(GiftBoxBehaviour* box);
  void UnregisterBoxes();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts
