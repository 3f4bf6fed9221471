#pragma once
// The painting: its dust layer, whose changed-pixel counter ends the dust stage once at 99 %,
// its hint spots, and the result animation and fake stamp of the answer.
#include <vector>

#include "game/minigames/ArtPiece/ArtPieceStage.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/paint/PaintChangeCounter.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

class ArtPieceHintBehaviour;

class ArtPieceFrameBehaviour : public engine::Behaviour {
 public:
  static constexpr float DustGoneRatio = 0.99f;

  ArtPieceFrameBehaviour() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::OwnedEvent<ArtPieceFrameBehaviour> OnDustStageFinished;
  engine::Ref<engine::Animator> _animation;  // "Real_Correct", "Real_Wrong", "Fake_Correct", "Fake_Wrong"
  engine::Ref<engine::GameObject> _stampParent;
  engine::Ref<engine::GameObject> _dustLayer;
  engine::Ref<engine::PaintChangeCounter> _dustChangeCounter;
  ArtPieceScripts::ArtPieceStage ArtPieceStage = ArtPieceScripts::ArtPieceStage::DustRemoval;
  std::vector<engine::Ref<ArtPieceHintBehaviour>> _hintBehaviours;

  // Hides every spot.
  void Initialize();
  int GetTotalHintCount() const { return static_cast<int>(_hintBehaviours.size()); }
  // True when any spot is fake.
  bool IsFrameFake() const;
  void PlayAnimForResult(bool isFakeChosen, bool isCorrect);
  // Every spot shows up.
  void SwitchToDeviceStage();
  // The dust check.
  void Update() override;
};

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
