#pragma once
// One vase of the row, in pieces. When its object first runs it offers its first piece: the
// piece is switched on, slides in to x = 0 and becomes playable while the vase turns the
// piece's gap towards the player. Each fitted piece joins the vase; the next one is offered
// PieceDelay later, and after the last the vase spins without end and reports itself complete.
#include <vector>

#include "game/minigames/BrokenVase/BrokenPieceBehaviour.h"
#include "game/minigames/BrokenVase/FakeVase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts {

class VaseBehaviour : public engine::Behaviour {
 public:
  static constexpr float SlideInSeconds = 0.45f;
  static constexpr float TurnSeconds = 0.5f;
  static constexpr float PieceDelay = 0.6f;
  static constexpr float SpinDelay = 0.25f;
  static constexpr float SpinSeconds = 5;  // one turn

  VaseBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<VaseBehaviour> OnCompleted;
  bool Fake = false;
  engine::Ref<BrokenVaseScripts::FakeVase> FakeVase;
  std::vector<engine::Ref<BrokenPieceBehaviour>> _brokenPieces;
  engine::Ref<BrokenPieceBehaviour> _currentPiece;
  int _index = 0;

  void SetCurrentPiece();
  void Rotate(float yaw);
  void Join(BrokenPieceBehaviour* piece);

  void Start() override;

 private:
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts
