#pragma once
// The katanas and their vases, in playing order, and the answer panel. Every strike opens the
// panel 2 s later; a right answer scores 50 and brings the next pair (or wins after the
// last), a wrong one loses.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::FakeKatana {

class FakeKatana_Gameplay;
class FakeKatana_KatanaController;
class FakeKatana_VaseController;
class FakeKatana_FakeOrReal;

class FakeKatana_Level : public engine::Behaviour {
 public:
  static constexpr int RightScore = 50;
  static constexpr float PanelAfterStrike = 2;
  static constexpr float NextPairAfter = 1;

  FakeKatana_Level() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<FakeKatana_KatanaController>> _katanas;
  std::vector<engine::Ref<FakeKatana_VaseController>> _vases;
  engine::Ref<FakeKatana_FakeOrReal> _decision;

  void InitLevel(FakeKatana_Gameplay* gameplay);
  // Brings katana and vase number _katanaIndex; a content error when either is missing.
  void ChangeKatanaAndVase();
  // Every strike: the panel opens 2 s later.
  void SliceHappened();
  void DecisionMade(bool real);
  // The tap on the panel: the katana in play is answered.
  void AnswerTaken();

  int KatanaIndex() const { return _katanaIndex; }
  FakeKatana_KatanaController* CurrentKatana() const { return _currentKatana.Get(); }
  FakeKatana_VaseController* CurrentVase() const { return _currentVase.Get(); }

 private:
  engine::Ref<FakeKatana_Gameplay> _gameplay;
  engine::Ref<FakeKatana_KatanaController> _currentKatana;
  engine::Ref<FakeKatana_VaseController> _currentVase;
  int _katanaIndex = 0;
  std::uint64_t _answers = 0;  // answers taken; a reopening planned before one is dropped
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::FakeKatana
