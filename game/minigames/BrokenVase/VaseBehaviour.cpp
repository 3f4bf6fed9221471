/*
 * Feeds a vase its pieces one at a time. SetCurrentPiece offers the piece at _index and advances
 * it, the piece's OnFit event calls Join, and Join either schedules the next offer or ends the
 * vase. While a piece is in play, _index therefore already points at the one after it.
 */
#include "game/minigames/BrokenVase/VaseBehaviour.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts {

void VaseBehaviour::Start() {
  SetCurrentPiece();
  for (const auto& piece : _brokenPieces)
    if (piece) _connections += piece->OnFit.Subscribe<&VaseBehaviour::Join>(this);
}

void VaseBehaviour::SetCurrentPiece() {
  const auto count = static_cast<int>(_brokenPieces.size());
  BrokenPieceBehaviour* piece = _index >= 0 && _index < count ? _brokenPieces[static_cast<std::size_t>(_index)].Get() : nullptr;
  if (!piece) {
    engine::Debug::LogError("BrokenVase content: vase " + gameObject()->name + " has no piece " + std::to_string(_index) +
                            " among its " + std::to_string(count));
    return;
  }
  _currentPiece = piece;
  piece->gameObject()->SetActive(true);
  engine::Ref<BrokenPieceBehaviour> offered(piece);
  engine::Tween::MoveX(piece->gameObject(), 0, SlideInSeconds).SetEase(engine::Ease::OutBack).SetOnComplete([offered] {
    if (offered) offered->Initialize();
  });
  Rotate(piece->Angle);
  ++_index;
}

void VaseBehaviour::Rotate(float yaw) {
  // Drops an earlier turn still running, so that two tweens don't pull the yaw to different
  // angles.
  engine::Tween::Cancel(gameObject());
  engine::Tween::RotateY(gameObject(), yaw, TurnSeconds).SetEase(engine::Ease::OutCubic);
}

void VaseBehaviour::Join(BrokenPieceBehaviour* piece) {
  if (!piece) return;
  // Parented first, so that the piece follows the vase in the turns and the spin that come next.
  piece->transform()->SetParent(transform());
  // _index was advanced when this piece was offered. With 3 pieces the first fit tests 2 >= 1 and
  // the second 2 >= 2, so another follows; the third tests 2 >= 3 and goes on to the final spin.
  if (static_cast<int>(_brokenPieces.size()) - 1 >= _index) {
    engine::Ref<VaseBehaviour> self(this);
    engine::Tween::DelayedCall(gameObject(), PieceDelay, [self] {
      if (self) self->SetCurrentPiece();
    });
    return;
  }
  engine::Tween::RotateAroundWorld(gameObject(), engine::Vectors::Up, 360, SpinSeconds).SetDelay(SpinDelay).SetLoopClamp(0);
  OnCompleted.Raise();
}

}  // namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts
