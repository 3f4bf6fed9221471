/*
 * Turns horizontal drags into rotation of the object it sits on and reports the first drag.
 * Initialize must run before any drag arrives, since it stores the transform that Drag uses and
 * connects the three pointer events; Dispose disconnects them.
 */
#include "game/minigames/FakeDetector/FakeDetectorShoeInspectManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

using MiniGameSystem::Input::GenericInputHandler;
using MiniGameSystem::Managers::VibrationManager;

void FakeDetectorShoeInspectManager::Initialize() {
  _transform = transform();
  _inputHandler = GetComponent<GenericInputHandler>();
  if (!_inputHandler) {
    engine::Debug::LogError("FakeDetector content: the shoe has no inspection input");
    return;
  }
  // A second Initialize stops here, otherwise each drag would turn the shoe twice.
  if (_input.Count() > 0) return;
  _input += _inputHandler->OnSelect.Subscribe<&FakeDetectorShoeInspectManager::Select>(this);
  _input += _inputHandler->OnRelease.Subscribe<&FakeDetectorShoeInspectManager::Release>(this);
  _input += _inputHandler->OnDrag.Subscribe<&FakeDetectorShoeInspectManager::Drag>(this);
}

void FakeDetectorShoeInspectManager::Dispose() {
  _input.DisconnectAll();
}

void FakeDetectorShoeInspectManager::Select(const PointerData& /*data*/) {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
}

void FakeDetectorShoeInspectManager::Drag(const PointerData& data) {
  // The flag is set before the event is raised and is not reset here, so EndTutorial fires once
  // per component.
  if (!_isTutorialEnd) {
    _isTutorialEnd = true;
    EndTutorial.Raise();
  }
  auto euler = _transform->eulerAngles();
  // Dragging right lowers the angle: 100 pixels at a speed of 0.3 gives -30 degrees.
  euler.y -= data.delta.x * _rotateSpeed;
  _transform->SetEulerAngles(euler);
}

void FakeDetectorShoeInspectManager::Release(const PointerData& /*data*/) {}

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
