#pragma once
// The tablet: its pieces and slots, its hint (shown when the tablet is up, gone at the first
// right placement), and the end of the puzzle when every slot holds its right piece: pieces and
// outlines fade, the DNA picture whitens, and 1 s later "Ending" and OnSlotsFilled.
#include <vector>

#include "game/minigames/DNAPuzzle/DNAPuzzleInteractablePart.h"
#include "game/minigames/DNAPuzzle/DNAPuzzleSlotBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts {

class DNAPuzzleTabletBehaviour : public engine::Behaviour {
 public:
  static constexpr const char* ReadyEvent = "OnTabletReady";
  static constexpr float HintShowSeconds = 0.3f, HintHideSeconds = 0.2f;
  static constexpr float PictureSeconds = 0.3f, EndingDelay = 1;

  DNAPuzzleTabletBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<DNAPuzzleTabletBehaviour, bool> OnStageComplete;
  engine::OwnedEvent<DNAPuzzleTabletBehaviour> OnSlotsFilled;

  engine::Ref<engine::GameObject> _tutorialParent;
  engine::Ref<engine::Animator> _animator;  // triggers "Enter", "ButtonClicked", "Ending"
  std::vector<engine::Ref<DNAPuzzleInteractablePart>> _interactableParts;
  std::vector<engine::Ref<DNAPuzzleSlotBehaviour>> _slotBehaviours;
  engine::Ref<engine::SpriteRenderer> _dnaSprite;

  void Initialize();
  // Called by the tablet's animation when it is up.
  void OnTabletReady();
  void SetTrigger(const char* trigger) {
    if (_animator) _animator->SetTrigger(trigger);
  }
  void Awake() override;
  void OnDestroy() override;

  int CurrentFilledSlotCount() const { return _currentFilledSlotCount; }

 private:
  void InvokeStage(bool success) { OnStageComplete.Raise(success); }
  void OnSlotFilled();

  int _currentFilledSlotCount = 0;
  bool _isTutorialFinished = false;
  engine::ScopedConnections _parts;
};

}  // namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts
