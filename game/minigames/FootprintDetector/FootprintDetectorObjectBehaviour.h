#pragma once
// The rock with the print: hidden until the level starts; stage one ends when its last loose
// piece has flown, stage two (once) when the brush has changed more of the print's texels
// than _paintCountFinishValue. Then it turns to the decision pose and, once the template arms
// it, takes one verdict: a flick up or a release in the upper half throws it back at the
// customer ("fake"), a flick down or a release in the lower half takes it ("real").
#include <functional>
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/FootprintDetector/FootprintDetectorRockPieceBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Transform.h"
#include "platform/engine/paint/PaintChangeCounter.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

using MiniGameSystem::Input::GenericInputHandler;
using MiniGameSystem::Input::PointerData;

class FootprintDetectorObjectBehaviour : public engine::Behaviour {
 public:
  static constexpr float OpenSeconds = 0.2f;
  static constexpr float DecisionPoseSeconds = 0.3f;
  static constexpr float TakeBy = 10, TakeSeconds = 0.4f;

  FootprintDetectorObjectBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<FootprintDetectorObjectBehaviour> OnStage1Completed;
  engine::OwnedEvent<FootprintDetectorObjectBehaviour> OnStage2Completed;
  engine::OwnedEvent<FootprintDetectorObjectBehaviour, bool> OnDecide;  // true: thrown (fake)
  bool IsFake = false;
  engine::Ref<engine::Rigidbody> _rigidbody;
  float _forceAmount = 0;
  float _deltaAcceptValue = 0;
  float _paintCountFinishValue = 0;
  engine::Ref<engine::Transform> _targetTransform;
  engine::Ref<engine::Transform> _levelEndTransform;
  std::vector<engine::Ref<FootprintDetectorRockPieceBehaviour>> _rockPieceBehaviours;
  engine::Ref<engine::PaintChangeCounter> _changeCounter;

  void PreInit();
  void OpenObject(std::function<void()> onOpen);
  void OnRockPieceDestroyed();
  void CheckPaintCounter();
  void SetReadyForDecision(GenericInputHandler* inputHandler, std::function<void()> onReady);
  void ActivateInput() { _isActive = true; }
  void OnDrag(const PointerData& data);
  void Release(const PointerData& data);
  void ThrowToCustomer();
  void TakeObject();
  void Dispose();

  bool IsActive() const { return _isActive; }
  bool Finished() const { return _finished; }
  bool Stage2Completed() const { return _stage2Completed; }
  int DestroyedRockCount() const { return _destroyedRockCount; }

 private:
  void Decide(bool isFake);
  void UnsubscribePieces();

  engine::Ref<GenericInputHandler> _inputHandler;
  bool _finished = false;
  bool _isActive = false;
  bool _stage2Completed = false;
  engine::Vector3 _initScale{1.0f};
  int _destroyedRockCount = 0;
};

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
