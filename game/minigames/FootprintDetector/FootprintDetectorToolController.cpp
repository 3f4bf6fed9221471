/*
 * Flies a tool to its working pose, connects it to the input events and turns drags into bounded
 * steps over the table. EnterScene marks the tool active when its flight ends, while Listen and
 * StopListening let a derived class attach and detach its own handlers. Move is the shared step
 * such a handler can apply, and it does not check _isActive itself.
 */
#include "game/minigames/FootprintDetector/FootprintDetectorToolController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

void FootprintDetectorToolController::EnterScene(std::function<void()> onEntered) {
  // With no start pose there is no flight: _isActive stays as it was and onEntered is not called.
  if (!_startTransform) return;
  engine::GameObject* moved = Moved()->gameObject();
  engine::Tween::Rotate(moved, _startTransform->eulerAngles(), EnterSeconds);
  // The flight can outlast the controller, so the completion callback checks a Ref before touching
  // it.
  engine::Ref<FootprintDetectorToolController> self(this);
  engine::Tween::Move(moved, _startTransform->position(), EnterSeconds).SetOnComplete([self, onEntered = std::move(onEntered)] {
    if (!self) return;
    self->_isActive = true;
    if (onEntered) onEntered();
  });
}

void FootprintDetectorToolController::Listen(GenericInputHandler* inputHandler) {
  _inputHandler = inputHandler;
  if (!_inputHandler) return;
  _inputHandler->OnDrag.Subscribe<&FootprintDetectorToolController::OnDrag>(this);
  _inputHandler->OnRelease.Subscribe<&FootprintDetectorToolController::OnRelease>(this);
  _inputHandler->OnSelect.Subscribe<&FootprintDetectorToolController::OnSelect>(this);
}

void FootprintDetectorToolController::StopListening() {
  if (!_inputHandler) return;
  _inputHandler->OnDrag.Unsubscribe<&FootprintDetectorToolController::OnDrag>(this);
  _inputHandler->OnRelease.Unsubscribe<&FootprintDetectorToolController::OnRelease>(this);
  _inputHandler->OnSelect.Unsubscribe<&FootprintDetectorToolController::OnSelect>(this);
}

void FootprintDetectorToolController::Move(const PointerData& data) {
  const int width = engine::Screen::width(), height = engine::Screen::height();
  if (width <= 0 || height <= 0) return;
  engine::Transform* moved = Moved();
  engine::Vector3 at = moved->position();
  // At _speed 10 on a screen 1080 wide, a movement of 108 adds 10 × 108 / 1080 = 1 unit to x
  // before the clamp; the height y is kept.
  at.x = engine::Mathf::Clamp(at.x + _speed * data.delta.x / static_cast<float>(width), _minX, _maxX);
  at.z = engine::Mathf::Clamp(at.z + _speed * data.delta.y / static_cast<float>(height), _minZ, _maxZ);
  moved->SetPosition(at);
}

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
