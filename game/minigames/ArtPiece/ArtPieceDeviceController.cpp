/*
 * Moves the measuring device by pointer events and runs the measurement on the spot it touches.
 * Initialize subscribes the handlers, but they act only while _isEnable is set, which EnterScene
 * does once its pop-in ends and Dispose undoes. A press switches on the trigger volume, whose
 * OnTriggerEnter and OnTriggerExit start and drop a measurement. Movement, reading and measuring
 * tweens share the device's game object, so one Tween::Cancel stops them together.
 */
#include "game/minigames/ArtPiece/ArtPieceDeviceController.h"

#include <string>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/ArtPiece/ArtPieceHintBehaviour.h"
#include "game/minigames/ArtPiece/ArtPieceRay.h"
#include "platform/engine/Material.h"
#include "platform/engine/Screen.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

using engine::Tween;
using MiniGameSystem::Managers::VibrationManager;

std::string ArtPieceDeviceController::ReadingText(float percentage) {
  // The cast truncates: 0.5 gives 49.5001 and reads 49, while a spot of strength 62 comes in as 62
  // / 99 and reads 62 even if the product lands just below it.
  return std::to_string(static_cast<int>(ReadingScale * percentage + ReadingTolerance));
}

void ArtPieceDeviceController::Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler, engine::Camera* camera) {
  _inputHandler = inputHandler;
  _camera = camera;
  if (_triggerVolume) _triggerVolume->SetEnabled(false);
  SetDeviceParameters(0);
  // Dropping old subscriptions first keeps a second Initialize from handling each pointer event
  // twice.
  _connections.DisconnectAll();
  if (inputHandler) {
    _connections += inputHandler->OnSelect.Subscribe<&ArtPieceDeviceController::OnSelect>(this);
    _connections += inputHandler->OnDrag.Subscribe<&ArtPieceDeviceController::OnDrag>(this);
    _connections += inputHandler->OnRelease.Subscribe<&ArtPieceDeviceController::OnRelease>(this);
  }
}

void ArtPieceDeviceController::EnterScene(std::function<void()> onEntered) {
  engine::Ref<ArtPieceDeviceController> self(this);
  Tween::Scale(gameObject(), engine::Vector3(1.0f), 0.4f).SetEase(engine::Ease::OutBack).SetOnComplete([self, onEntered] {
    if (!self) return;
    // Input counts only from here, so a press during the 0.4 s pop-in is ignored.
    self->_isEnable = true;
    if (onEntered) onEntered();
  });
}

void ArtPieceDeviceController::ExitScene(std::function<void()> onExited) {
  engine::Ref<ArtPieceDeviceController> self(this);
  Tween::Scale(gameObject(), engine::Vector3(0.0f), 0.25f).SetEase(engine::Ease::InBack).SetOnComplete([self, onExited] {
    if (self && onExited) onExited();
  });
}

void ArtPieceDeviceController::Dispose() {
  _isEnable = false;
  _connections.DisconnectAll();
}

void ArtPieceDeviceController::SetDeviceParameters(float percentage) {
  _currentPercentage = percentage;
  if (_fillSprite && _fillSprite->material()) _fillSprite->material()->SetFloat(ArtPieceHintBehaviour::FillProperty, percentage);
  if (_text) _text->text = ReadingText(percentage);
}

void ArtPieceDeviceController::SetResultParent(bool isFake) {
  if (auto& shown = isFake ? _fakeParent : _realParent) shown->SetActive(true);
}

void ArtPieceDeviceController::HideResults() {
  if (_realParent) _realParent->SetActive(false);
  if (_fakeParent) _fakeParent->SetActive(false);
}

// Starts from the reading now held, so label and sprite move on without a jump; the Ref turns late
// steps into no-ops once the device is destroyed.
void ArtPieceDeviceController::TweenReadingTo(float to, float seconds) {
  engine::Ref<ArtPieceDeviceController> self(this);
  Tween::Value(gameObject(), _currentPercentage, to, seconds, [self](float p) {
    if (self) self->SetDeviceParameters(p);
  });
}

engine::Quaternion ArtPieceDeviceController::PlayingPose(const PointerData& data) const {
  if (!_playingPoseLefty || !_playingPoseRighty) return transform()->rotation();
  // The finger's x as a share of the screen width blends the poses: at x 270 of 1080, t is 0.25, a
  // quarter of the way from lefty to righty.
  const float t = data.position.x / static_cast<float>(engine::Screen::width());
  return engine::Quat::Slerp(_playingPoseLefty->rotation(), _playingPoseRighty->rotation(), t);
}

void ArtPieceDeviceController::OnSelect(const PointerData& data) {
  if (!_isEnable) return;
  Tween::Cancel(gameObject());
  if (const auto at = OffPainting(_camera.Get(), data.position, PressRayLength, _rayLayers, _plane.Get(), PressOffset, _minX, _maxX,
                                  _minY, _maxY))
    Tween::Move(gameObject(), *at, 0.1f);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
  if (_triggerVolume) _triggerVolume->SetEnabled(true);
  Tween::RotateTo(gameObject(), PlayingPose(data), 0.3f);
}

void ArtPieceDeviceController::OnDrag(const PointerData& data) {
  if (!_isEnable) return;
  const auto at =
      OffPainting(_camera.Get(), data.position, DragRayLength, _rayLayers, _plane.Get(), DragOffset, _minX, _maxX, _minY, _maxY);
  if (!at) return;
  // Set directly, with no Tween::Cancel: a cancel here would also stop a measurement running while
  // the finger moves.
  transform()->SetPosition(*at);
  transform()->SetRotation(PlayingPose(data));
}

void ArtPieceDeviceController::OnRelease(const PointerData&) {
  if (!_isEnable) return;
  // Both measuring tweens are the device's: switching the volume off reports no exit, so
  // this cancel is what leaves a spot under measurement unmeasured.
  Tween::Cancel(gameObject());
  VibrationManager::StopContinuousHaptic();
  if (_triggerVolume) _triggerVolume->SetEnabled(false);
  HideResults();
  TweenReadingTo(0, 0.1f);
  Tween::Rotate(gameObject(), engine::Vector3(0.0f), 0.3f);
}

void ArtPieceDeviceController::OnTriggerEnter(engine::Collider* other) {
  auto* spot = other ? other->GetComponentInChildren<ArtPieceHintBehaviour>() : nullptr;
  if (!spot || spot->IsFound) return;
  Tween::Cancel(gameObject());
  VibrationManager::ContinuousHaptic(0.2f, 0.15f, 99, this, false);
  HideResults();
  // Zero must be set before TweenReadingTo, which starts from _currentPercentage; with strength 62
  // the reading then runs from 0 to about 0.626.
  SetDeviceParameters(0);
  // This also cancels a drain that OnTriggerExit left running on the spot, which would write the
  // fill against the new tween.
  spot->OnDeviceTrigger(true);
  TweenReadingTo(spot->Strength / ReadingScale, _fillTime);
  engine::Ref<ArtPieceDeviceController> self(this);
  engine::Ref<ArtPieceHintBehaviour> measured(spot);
  Tween::Value(gameObject(), 0.0f, 1.0f, _fillTime, [measured](float fill) {
    if (measured) measured->SetFloat(fill);
  }).SetOnComplete([self, measured] {
    if (!self || !measured) return;
    // For the last spot the level's handler calls Dispose here, which unsubscribes OnRelease, so
    // the verdict shown below stays up when the finger lifts.
    self->OnHintFound.Raise();
    // From here both trigger handlers skip the spot, so its fill stays at 1 and it is not counted
    // twice.
    measured->IsFound = true;
    self->SetResultParent(measured->IsFake);
  });
}

void ArtPieceDeviceController::OnTriggerExit(engine::Collider* other) {
  auto* spot = other ? other->GetComponentInChildren<ArtPieceHintBehaviour>() : nullptr;
  if (!spot || spot->IsFound) return;
  Tween::Cancel(gameObject());
  VibrationManager::StopContinuousHaptic();
  spot->OnDeviceTrigger(false);
  TweenReadingTo(0, 0.1f);
  engine::Ref<ArtPieceHintBehaviour> left(spot);
  // Runs on the spot's object, so cancelling the device's tweens leaves it going; it must follow
  // OnDeviceTrigger(false), which cancels the tweens on that same object.
  Tween::Value(spot->gameObject(), spot->GetFloat(), 0.0f, 0.1f, [left](float fill) {
    if (left) left->SetFloat(fill);
  });
}

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
