/*
 * Moves the brush over the painting and switches its eraser, animation and dust with the finger.
 * Initialize hides it and subscribes to the input, EnterScene grows it and then lets input
 * through, and ExitScene cuts the input and shrinks it away. The pointer handlers do nothing while
 * _isEnable is false.
 */
#include "game/minigames/ArtPiece/ArtPieceBrushController.h"

#include <algorithm>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/ArtPiece/ArtPieceRay.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

using engine::Tween;
using MiniGameSystem::Managers::VibrationManager;

void ArtPieceBrushController::Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler, engine::Camera* camera) {
  _inputHandler = inputHandler;
  _camera = camera;
  // Has to be read while the brush is at full size: a second call on a hidden brush would record
  // zero, and EnterScene would then grow it to nothing.
  _initialScale = transform()->localScale();
  transform()->SetLocalScale(engine::Vector3(0.0f));
  _connections.DisconnectAll();
  if (inputHandler) {
    _connections += inputHandler->OnDrag.Subscribe<&ArtPieceBrushController::OnDrag>(this);
    _connections += inputHandler->OnRelease.Subscribe<&ArtPieceBrushController::OnRelease>(this);
    _connections += inputHandler->OnSelect.Subscribe<&ArtPieceBrushController::OnSelect>(this);
  }
}

void ArtPieceBrushController::EnterScene(std::function<void()> onEntered) {
  engine::Ref<ArtPieceBrushController> self(this);
  Tween::Scale(gameObject(), _initialScale, 0.4f).SetEase(engine::Ease::OutBack).SetOnComplete([self, onEntered] {
    if (!self) return;
    // Enabled only once the growth is done, because OnDrag cancels the tweens on this object and
    // would stop the brush at a partial size.
    self->_isEnable = true;
    if (onEntered) onEntered();
  });
}

void ArtPieceBrushController::ExitScene(std::function<void()> onExited) {
  if (_animation) _animation->SetBool(BrushingParameter, false);
  // Comes before the shrinking tween, so a late drag cannot cancel it and lose onExited.
  Dispose();
  TweenEmission(10, 0);
  engine::Ref<ArtPieceBrushController> self(this);
  Tween::Scale(gameObject(), engine::Vector3(0.0f), 0.25f).SetEase(engine::Ease::InBack).SetOnComplete([self, onExited] {
    if (self && onExited) onExited();
  });
}

void ArtPieceBrushController::Dispose() {
  _isEnable = false;
  _connections.DisconnectAll();
}

void ArtPieceBrushController::HapticTransient(float sharpness) { VibrationManager::TransientVibration(0.75f, sharpness); }

void ArtPieceBrushController::TweenEmission(float from, float to) {
  if (!_puffParticle) return;
  // Ends a fade still in progress, so that a quick press and release do not leave two tweens
  // setting the same rate.
  Tween::Cancel(_puffParticle->gameObject());
  engine::Ref<engine::ParticleSystem> puff(_puffParticle.Get());
  Tween::Value(_puffParticle->gameObject(), from, to, 0.2f, [puff](float rate) {
    if (puff) puff->emission.rateOverTime = engine::MinMaxCurve(rate);
  });
}

std::optional<engine::Vector3> ArtPieceBrushController::Target(const PointerData& data) const {
  return OffPainting(_camera.Get(), data.position, RayLength, _rayLayers, _plane.Get(), Offset, _minX, _maxX, _minY, _maxY);
}

void ArtPieceBrushController::OnSelect(const PointerData& data) {
  if (!_isEnable) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
  if (_painterParent) _painterParent->SetActive(true);
  if (_animation) _animation->SetBool(BrushingParameter, true);
  // When the ray misses, the brush stays where it is, but the eraser, animation and dust still
  // start.
  if (const auto at = Target(data)) Tween::Move(gameObject(), *at, 0.2f);
  TweenEmission(0, _emissionRate);
}

void ArtPieceBrushController::OnDrag(const PointerData& data) {
  if (!_isEnable) return;
  const auto at = Target(data);
  if (!at) return;
  // Stops the glide begun by the press, which would otherwise keep pulling the brush back to the
  // first point. A miss returns earlier and lets the glide finish.
  Tween::Cancel(gameObject());
  transform()->SetPosition(*at);
}

void ArtPieceBrushController::OnRelease(const PointerData&) {
  if (!_isEnable) return;
  if (_painterParent) _painterParent->SetActive(false);
  if (_animation) _animation->SetBool(BrushingParameter, false);
  // Fades from the current rate, not the full one: released halfway through the rise to 10, the
  // puffs go from about 5 to 0 without a jump.
  TweenEmission(_puffParticle ? _puffParticle->emission.rateOverTime.constant() : 0, 0);
}

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
