/*
 * Animates the model alone; the object itself stays on the desk and so marks the place to return
 * to. MoveToFrontOfCamera must run before MoveToOriginalPos, since it records that place. The
 * scrape report goes to the running controller, and is dropped if there is none.
 */
#include "game/minigames/FakeSignature/ObjectToControl.h"

#include "game/minigames/FakeSignature/Controller.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts {

void ObjectToControl::OnScrapeCompleted() {
  if (auto* controller = Controller::Instance.Get()) controller->CompleteCurrentObjectToControl(this);
}

void ObjectToControl::Model_Show() {
  if (_objectModel) _objectModel->SetActive(true);
}

void ObjectToControl::Model_Hide() {
  if (_objectModel) _objectModel->SetActive(false);
}

void ObjectToControl::Model_Show_WithTween() {
  if (!_objectModel) return;
  // Shrunk before activation, so the model does not flash at full size.
  _objectModel->transform()->SetLocalScale(engine::Vectors::Zero);
  _objectModel->SetActive(true);
  engine::Tween::Scale(_objectModel.Get(), engine::Vector3(1.0f), ShowSeconds).SetEase(engine::Ease::OutBack);
}

void ObjectToControl::Model_Hide_WithTween() {
  if (!_objectModel) return;
  engine::Ref<engine::GameObject> model = _objectModel;
  engine::Tween::Scale(model.Get(), engine::Vectors::Zero, ShowSeconds).SetEase(engine::Ease::InBack).SetOnComplete([model] {
    // Deactivated only after the shrink ends, or the animation would not be seen.
    if (model) model->SetActive(false);
  });
}

void ObjectToControl::MoveToFrontOfCamera() {
  // Taken from the object, not the model; they coincide because the model starts at the object's
  // origin.
  _originalPos = transform()->position();
  _originalRot = transform()->rotation();
  if (!_objectModel || !_frontOfCameraPos) return;
  engine::Tween::Move(_objectModel.Get(), _frontOfCameraPos->position(), MoveSeconds);
  engine::Tween::Rotate(_objectModel.Get(), _frontOfCameraPos->eulerAngles(), MoveSeconds);
}

void ObjectToControl::MoveToOriginalPos() {
  if (!_objectModel) return;
  engine::Tween::Move(_objectModel.Get(), _originalPos, MoveSeconds);
  engine::Tween::Rotate(_objectModel.Get(), engine::Quat::EulerAngles(_originalRot), MoveSeconds);
}

}  // namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts
