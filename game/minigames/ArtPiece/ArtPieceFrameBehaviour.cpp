/*
 * Takes the painting from the dust stage to the device stage and answers for its spots. Update
 * polls the dust counter until it reaches the ratio and then raises OnDustStageFinished; the spots
 * hidden by Initialize wait for SwitchToDeviceStage.
 */
#include "game/minigames/ArtPiece/ArtPieceFrameBehaviour.h"

#include "game/minigames/ArtPiece/ArtPieceHintBehaviour.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

void ArtPieceFrameBehaviour::Initialize() {
  for (auto& hint : _hintBehaviours)
    if (hint) hint->Hide();
}

bool ArtPieceFrameBehaviour::IsFrameFake() const {
  for (const auto& hint : _hintBehaviours)
    if (hint && hint->IsFake) return true;
  return false;
}

void ArtPieceFrameBehaviour::PlayAnimForResult(bool isFakeChosen, bool isCorrect) {
  // The stamp follows the choice, not its correctness: fake chosen on a real painting shows it and
  // plays Fake_Wrong.
  if (isFakeChosen && _stampParent) _stampParent->SetActive(true);
  if (!_animation) return;
  if (isFakeChosen)
    _animation->SetTrigger(isCorrect ? "Fake_Correct" : "Fake_Wrong");
  else
    _animation->SetTrigger(isCorrect ? "Real_Correct" : "Real_Wrong");
}

void ArtPieceFrameBehaviour::SwitchToDeviceStage() {
  for (auto& hint : _hintBehaviours)
    if (hint) hint->ShowUp();
}

void ArtPieceFrameBehaviour::Update() {
  if (ArtPieceStage != ArtPieceScripts::ArtPieceStage::DustRemoval || !_dustChangeCounter) return;
  if (_dustChangeCounter->changedRatio() < DustGoneRatio) return;
  // Changed before the event is raised, so the first check returns on later frames and the event
  // comes once.
  ArtPieceStage = ArtPieceScripts::ArtPieceStage::DeviceStage;
  if (_dustLayer) _dustLayer->SetActive(false);
  OnDustStageFinished.Raise();
}

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
