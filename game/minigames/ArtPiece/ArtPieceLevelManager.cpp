/*
 * Sequences a painting's stages by events: the frame's dust event, then a device event per spot,
 * then the answer passed to DecisionMade. Initialize must run before StartLevel, since it wires
 * the brush, frame and device. Delayed steps hold a Ref to the level and do nothing if it is gone
 * by then.
 */
#include "game/minigames/ArtPiece/ArtPieceLevelManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/ArtPiece/ArtPieceBrushController.h"
#include "game/minigames/ArtPiece/ArtPieceDeviceController.h"
#include "game/minigames/ArtPiece/ArtPieceFrameBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

using MiniGameSystem::Managers::VibrationManager;

void ArtPieceLevelManager::Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler, engine::Camera* camera) {
  _inputHandler = inputHandler;
  if (!_brushController || !_deviceController || !_frameBehaviour) {
    engine::Debug::LogError("ArtPiece content: the level lacks its brush, device or frame");
    return;
  }
  _brushController->Initialize(inputHandler, camera);
  _frameBehaviour->Initialize();
  _frameConnections += _frameBehaviour->OnDustStageFinished.Subscribe<&ArtPieceLevelManager::DustStageCompleted>(this);
  _deviceController->Initialize(inputHandler, camera);
  _deviceConnections += _deviceController->OnHintFound.Subscribe<&ArtPieceLevelManager::OnHintFound>(this);
}

void ArtPieceLevelManager::StartLevel() {
  if (_brushController) _brushController->EnterScene();
}

void ArtPieceLevelManager::DustStageCompleted() {
  // Disconnecting first makes the dust stage end once. Initialize subscribes this only after
  // checking brush, device and frame, so they are used unchecked below.
  _frameConnections.DisconnectAll();
  OnStageCompleted.Raise(true);
  _brushController->ExitScene();
  engine::Ref<ArtPieceLevelManager> self(this);
  engine::Tween::DelayedCall(gameObject(), DeviceAfterDust, [self] {
    if (!self) return;
    self->_deviceController->EnterScene();
    self->_frameBehaviour->SwitchToDeviceStage();
  });
}

void ArtPieceLevelManager::OnHintFound() {
  ++_foundHintCounter;
  // With three spots this event is raised four times in all: once for the dust and once per spot.
  OnStageCompleted.Raise(true);
  VibrationManager::StopContinuousHaptic();
  // The total is the length of the spot list, so the decision begins only if every entry is a spot
  // that can be found.
  if (_foundHintCounter != _frameBehaviour->GetTotalHintCount()) return;
  _deviceConnections.DisconnectAll();
  _deviceController->Dispose();
  engine::Ref<ArtPieceLevelManager> self(this);
  engine::Tween::DelayedCall(gameObject(), DecisionAfterLastSpot, [self] {
    if (self) self->OnDecisionStageBegan.Raise();
  });
}

void ArtPieceLevelManager::DecisionMade(bool isFake) {
  if (_deviceController) _deviceController->ExitScene();
  // With one fake spot among three, the answer real compares false with true: Real_Wrong plays and
  // OnCompleted carries false. Without a frame either answer is wrong.
  const bool right = _frameBehaviour && isFake == _frameBehaviour->IsFrameFake();
  if (_frameBehaviour) _frameBehaviour->PlayAnimForResult(isFake, right);
  OnCompleted.Raise(right);
}

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
