/*
 * Turns finger input into reader movement. Drags only shift _targetPosition; Update moves the
 * reader toward it and then runs the ray test. The reader's events come back here: a hit changes
 * the drag step, and a full bar stops the camera and is passed on through OnScanCompleted. Init
 * comes first, as it stores the scale and step that later calls restore; after that Dispose and
 * Activate alternate, putting the reader away and bringing it back between products.
 */
#include "game/minigames/QRCode/QRCodeReaderController.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

void QRCodeReaderController::Init(MiniGameSystem::Input::GenericInputHandler* inputHandler, QRCodeCameraController* camController) {
  _isDisabled = false;
  _inputHandler = inputHandler;
  _camController = camController;
  if (_readerBehaviour) {
    // Starting the target at the reader's own position keeps it still until the first drag.
    _targetPosition = _readerBehaviour->transform()->position();
    // Dispose shrinks the reader to zero, so Activate needs this scale to bring it back.
    _startScale = _readerBehaviour->transform()->localScale();
  }
  _defaultStepValue = _stepValue;
  // Comes after the handler is stored, since Subscribe connects to whatever _inputHandler holds.
  Subscribe();
}

void QRCodeReaderController::Subscribe() {
  // The flag pairs each Subscribe with one Unsubscribe, so repeated calls of either do not double
  // or repeat the handlers.
  if (_subscribed) return;
  _subscribed = true;
  if (_inputHandler) {
    _inputHandler->OnSelect.Subscribe<&QRCodeReaderController::OnSelected>(this);
    _inputHandler->OnRelease.Subscribe<&QRCodeReaderController::OnReleased>(this);
    _inputHandler->OnDrag.Subscribe<&QRCodeReaderController::SetTargetPosition>(this);
  }
  if (_readerBehaviour) {
    _readerBehaviour->OnCodeHit.Subscribe<&QRCodeReaderController::OnHitCode>(this);
    _readerBehaviour->OnBarCompleted.Subscribe<&QRCodeReaderController::BarCompleted>(this);
  }
}

void QRCodeReaderController::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  if (_inputHandler) {
    _inputHandler->OnSelect.Unsubscribe<&QRCodeReaderController::OnSelected>(this);
    _inputHandler->OnRelease.Unsubscribe<&QRCodeReaderController::OnReleased>(this);
    _inputHandler->OnDrag.Unsubscribe<&QRCodeReaderController::SetTargetPosition>(this);
  }
  if (_readerBehaviour) {
    _readerBehaviour->OnCodeHit.Unsubscribe<&QRCodeReaderController::OnHitCode>(this);
    _readerBehaviour->OnBarCompleted.Unsubscribe<&QRCodeReaderController::BarCompleted>(this);
  }
}

void QRCodeReaderController::StartScanning() {
  _isDeviceScanning = true;
  if (_readerBehaviour) _readerBehaviour->OpenReader();
}

void QRCodeReaderController::OnSelected(const PointerData&) {
  if (_isFirstTouch) {
    _isFirstTouch = false;
    // The follow starts at the first press, which fixes the camera's offset to the reader; later
    // products resume it through Activate with the same offset.
    if (_camController && _readerBehaviour) _camController->Init(_readerBehaviour->transform());
  }
  StartScanning();
}

void QRCodeReaderController::OnReleased(const PointerData&) {
  _isDeviceScanning = false;
  if (!_readerBehaviour) return;
  // A release on a code loses the scan: the reader leaves the code, then closes.
  _readerBehaviour->LeaveTarget();
  _readerBehaviour->CloseReader();
}

void QRCodeReaderController::SetTargetPosition(const PointerData& data) {
  // A drag can arrive without a select, for instance with the finger still down after the reader
  // came back, and opens the reader too.
  if (!_isDeviceScanning) StartScanning();
  // At x 0.9 with a step of 0.01, a drag of 30 gives 1.2, which a maximum of 1 cuts to 1. The
  // clamped value is stored, so dragging back takes effect at once.
  _targetPosition.x = engine::Mathf::Clamp(_targetPosition.x + data.delta.x * _stepValue, _xMinClamp, _xMaxClamp);
  _targetPosition.y = engine::Mathf::Clamp(_targetPosition.y + data.delta.y * _stepValue, _yMinClamp, _yMaxClamp);
}

void QRCodeReaderController::Update() {
  if (_isDisabled || !_readerBehaviour) return;
  // Always below 1 for a positive factor, and a larger factor gives a longer, softer approach: 5
  // with a 0.02 s step gives about 0.095 s.
  const float smoothTime = 1.0f - std::exp(-_dampenFactor * engine::Time::fixedDeltaTime());
  engine::Transform* reader = _readerBehaviour->transform();
  reader->SetPosition(engine::Vec::SmoothDamp(reader->position(), _targetPosition, _refVel, smoothTime, engine::Time::deltaTime()));
  // Tested after the move, so the ray starts from this frame's position.
  _readerBehaviour->CheckTarget();
}

void QRCodeReaderController::OnHitCode(bool isHit) {
  // Computed from the stored default, so repeated hits do not shrink it further: 0.01 with a
  // divisor of 2 gives 0.005 on a code and 0.01 off it.
  _stepValue = isHit ? _defaultStepValue / _stepDivideValue : _defaultStepValue;
}

void QRCodeReaderController::BarCompleted(QRCodeTargetBehaviour* target) {
  // Sends the camera back before the level is told, so its return is under way when the tablet and
  // buttons open.
  if (_camController) _camController->StopFollow();
  OnScanCompleted.Raise(target);
}

void QRCodeReaderController::Dispose() {
  _isDeviceScanning = false;
  Unsubscribe();
  if (_inputHandler) _inputHandler->gameObject()->SetActive(false);
  if (_readerBehaviour) {
    // Takes effect because FillComplete has already put the reader off the code before a finished
    // scan gets here.
    _readerBehaviour->CloseReader();
    engine::Tween::Scale(_readerBehaviour->gameObject(), engine::Vectors::Zero, ScaleSeconds).SetEase(engine::Ease::OutBack);
  }
  // Stops Update from moving the reader or casting its ray while it is away.
  _isDisabled = true;
}

void QRCodeReaderController::Activate() {
  if (_inputHandler) _inputHandler->gameObject()->SetActive(true);
  // Dispose removed the handlers, so they are connected again along with the input object.
  Subscribe();
  if (_readerBehaviour)
    engine::Tween::Scale(_readerBehaviour->gameObject(), _startScale, ScaleSeconds).SetEase(engine::Ease::OutBack);
  _isDisabled = false;
  // Only the flag is set; calling the camera's Init again would replace its stored start and
  // offset.
  if (_camController) _camController->Enabled = true;
}

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
