#pragma once
// One painting to inspect: the brush takes the dust off; 0.6 s after the dust is gone the
// device comes in and the spots show up; every measured spot is a stage; 0.5 s after the last
// one the decision stage begins; the answer plays the frame's result and reports whether it
// was right.
#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

class ArtPieceBrushController;
class ArtPieceDeviceController;
class ArtPieceFrameBehaviour;

class ArtPieceLevelManager : public engine::Behaviour {
 public:
  static constexpr float DeviceAfterDust = 0.6f;
  static constexpr float DecisionAfterLastSpot = 0.5f;

  ArtPieceLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<ArtPieceLevelManager, bool> OnStageCompleted;
  engine::OwnedEvent<ArtPieceLevelManager> OnDecisionStageBegan;
  engine::OwnedEvent<ArtPieceLevelManager, bool> OnCompleted;  // the answer was right
  engine::Ref<ArtPieceBrushController> _brushController;
  engine::Ref<ArtPieceDeviceController> _deviceController;
  engine::Ref<ArtPieceFrameBehaviour> _frameBehaviour;

  void Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler, engine::Camera* camera);
  void StartLevel();
  void DecisionMade(bool isFake);

  int FoundHintCount() const { return _foundHintCounter; }

 private:
  void DustStageCompleted();
  void OnHintFound();

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  int _foundHintCounter = 0;
  engine::ScopedConnections _frameConnections;
  engine::ScopedConnections _deviceConnections;
};

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
