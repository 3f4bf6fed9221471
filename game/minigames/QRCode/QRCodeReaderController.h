#pragma once
// Moves the reader by drags and switches it on and off: a press (the first one also starts
// the camera's follow) opens it, a drag moves its target within bounds (a third as far while
// it is on a code) and opens it if it was not, a release leaves the code it is on (the scan
// is lost) and closes it. Every frame the reader follows its target on a critically damped
// spring (smoothing time 1 - e^(-10 h), h the fixed step) and checks its code. A full read
// puts the reader and its input away until Activate.
#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/QRCode/QRCodeCameraController.h"
#include "game/minigames/QRCode/QRCodeReaderBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

class QRCodeReaderController : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;
  static constexpr float ScaleSeconds = 0.15f;

  QRCodeReaderController() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::OwnedEvent<QRCodeReaderController, QRCodeTargetBehaviour*> OnScanCompleted;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<QRCodeReaderBehaviour> _readerBehaviour;
  float _dampenFactor = 10;
  float _stepValue = 0.01f;
  float _yMinClamp = -1, _yMaxClamp = 1, _xMinClamp = -1, _xMaxClamp = 1;
  float _stepDivideValue = 3;
  engine::Vector3 _targetPosition{0.0f};
  engine::Vector3 _refVel{0.0f};
  engine::Vector3 _startScale{1.0f};
  float _defaultStepValue = 0.01f;
  bool _isDisabled = true;
  bool _isDeviceScanning = false;
  bool _isFirstTouch = true;
  engine::Ref<QRCodeCameraController> _camController;

  void Init(MiniGameSystem::Input::GenericInputHandler* inputHandler, QRCodeCameraController* camController);
  void OnSelected(const PointerData& data);
  void OnReleased(const PointerData& data);
  void SetTargetPosition(const PointerData& data);
  void OnHitCode(bool isHit);
  void BarCompleted(QRCodeTargetBehaviour* target);
  void Dispose();
  void Activate();

  void Update() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void StartScanning();

  bool _subscribed = false;
};

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
