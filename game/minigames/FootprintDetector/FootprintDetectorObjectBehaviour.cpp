/*
 * Carries the rock from hidden to judged. PreInit has to come before OpenObject, because it stores
 * the scale that the opening returns to and starts listening to the pieces. Flown pieces and
 * changed texels each end a stage by raising an event. SetReadyForDecision then moves the rock and
 * connects the pointer, ActivateInput opens the gate, and drag and release both end in Decide.
 */
#include "game/minigames/FootprintDetector/FootprintDetectorObjectBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

void FootprintDetectorObjectBehaviour::PreInit() {
  // Read before the next line zeroes it; the other way round OpenObject would scale to zero and
  // the rock would stay hidden.
  _initScale = transform()->localScale();
  transform()->SetLocalScale(engine::Vector3(0.0f));
  for (const auto& piece : _rockPieceBehaviours)
    if (piece) piece->OnFlyAway.Subscribe<&FootprintDetectorObjectBehaviour::OnRockPieceDestroyed>(this);
}

void FootprintDetectorObjectBehaviour::OpenObject(std::function<void()> onOpen) {
  engine::Tween::Scale(gameObject(), _initScale, OpenSeconds).SetEase(engine::Ease::OutBack).SetOnComplete([onOpen = std::move(onOpen)] {
    if (onOpen) onOpen();
  });
}

void FootprintDetectorObjectBehaviour::UnsubscribePieces() {
  for (const auto& piece : _rockPieceBehaviours)
    if (piece) piece->OnFlyAway.Unsubscribe<&FootprintDetectorObjectBehaviour::OnRockPieceDestroyed>(this);
}

void FootprintDetectorObjectBehaviour::OnRockPieceDestroyed() {
  ++_destroyedRockCount;
  // Compared with the full list size: with three pieces the first two calls return here and the
  // third ends the stage.
  if (_destroyedRockCount < static_cast<int>(_rockPieceBehaviours.size())) return;
  UnsubscribePieces();
  OnStage1Completed.Raise();
}

void FootprintDetectorObjectBehaviour::CheckPaintCounter() {
  if (!_changeCounter || _stage2Completed) return;
  // The limit itself is not enough: at 600 the stage goes on, at 601 it ends. The flag is set
  // before the event so that a handler calling back in cannot raise it again.
  if (static_cast<float>(_changeCounter->changedCount()) > _paintCountFinishValue) {
    _stage2Completed = true;
    OnStage2Completed.Raise();
  }
}

void FootprintDetectorObjectBehaviour::SetReadyForDecision(GenericInputHandler* inputHandler, std::function<void()> onReady) {
  _inputHandler = inputHandler;
  if (!_levelEndTransform) return;
  engine::Tween::Rotate(gameObject(), _levelEndTransform->eulerAngles(), DecisionPoseSeconds);
  engine::Ref<FootprintDetectorObjectBehaviour> self(this);
  // Turn and move last equally long, so the end of the move stands for both. The pointer is
  // connected only on arrival, and its events are still ignored until ActivateInput.
  engine::Tween::Move(gameObject(), _levelEndTransform->position(), DecisionPoseSeconds)
      .SetOnComplete([self, onReady = std::move(onReady)] {
        if (!self) return;
        if (onReady) onReady();
        if (self->_inputHandler) {
          self->_inputHandler->OnRelease.Subscribe<&FootprintDetectorObjectBehaviour::Release>(self.Get());
          self->_inputHandler->OnDrag.Subscribe<&FootprintDetectorObjectBehaviour::OnDrag>(self.Get());
        }
      });
}

void FootprintDetectorObjectBehaviour::Decide(bool isFake) {
  // Set first, so the rest of the same gesture cannot give a second verdict.
  _finished = true;
  if (isFake)
    ThrowToCustomer();
  else
    TakeObject();
  OnDecide.Raise(isFake);
}

void FootprintDetectorObjectBehaviour::OnDrag(const PointerData& data) {
  if (!_isActive || _finished) return;
  // With a limit of 25, a step of 26 up throws and 26 down takes; smaller steps wait for the
  // release.
  if (data.delta.y > _deltaAcceptValue)
    Decide(true);
  else if (data.delta.y < 0 && -data.delta.y > _deltaAcceptValue)
    Decide(false);
}

void FootprintDetectorObjectBehaviour::Release(const PointerData& data) {
  if (!_isActive || _finished) return;
  Dispose();
  const int height = engine::Screen::height();
  // On a screen 1920 high, 960 and above throws and anything below takes.
  Decide(height > 0 && data.position.y >= static_cast<float>(height) / 2);
}

void FootprintDetectorObjectBehaviour::ThrowToCustomer() {
  if (!_rigidbody || !_targetTransform) return;
  // A kinematic body ignores forces, so this must be cleared before the push.
  _rigidbody->isKinematic = false;
  // Local positions are subtracted, so rock and target need the same parent.
  const engine::Vector3 toward = _targetTransform->localPosition() - transform()->localPosition();
  const float length = engine::Vec::Magnitude(toward);
  if (length <= 0) return;
  // The direction has length 1 and VelocityChange ignores mass, which makes _forceAmount a plain
  // speed.
  _rigidbody->AddForce(toward / length * _forceAmount, engine::ForceMode::VelocityChange);
}

void FootprintDetectorObjectBehaviour::TakeObject() {
  engine::Tween::MoveZ(gameObject(), transform()->position().z - TakeBy, TakeSeconds);
}

void FootprintDetectorObjectBehaviour::Dispose() {
  if (!_inputHandler) return;
  _inputHandler->OnRelease.Unsubscribe<&FootprintDetectorObjectBehaviour::Release>(this);
  _inputHandler->OnDrag.Unsubscribe<&FootprintDetectorObjectBehaviour::OnDrag>(this);
}

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
