/*
 * Runs the pairs of katana and vase one after another and judges the answers. A strike opens the
 * answer panel after a delay, the panel calls AnswerTaken at the tap and DecisionMade later, and a
 * right answer moves _katanaIndex on. A wrong answer, or the last right one, ends the game through
 * the gameplay. Delayed calls hold the level by Ref because it may be gone when they fire.
 */
#include "game/minigames/FakeKatana/FakeKatana_Level.h"

#include <string>

#include "game/minigames/FakeKatana/FakeKatana_FakeOrReal.h"
#include "game/minigames/FakeKatana/FakeKatana_Gameplay.h"
#include "game/minigames/FakeKatana/FakeKatana_KatanaController.h"
#include "game/minigames/FakeKatana/FakeKatana_Minigame.h"
#include "game/minigames/FakeKatana/FakeKatana_VaseController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeKatana {

void FakeKatana_Level::InitLevel(FakeKatana_Gameplay* gameplay) {
  _gameplay = gameplay;
  if (_decision)
    _decision->Init(this);
  else
    engine::Debug::LogError("FakeKatana content: the level has no answer panel");
  for (auto& katana : _katanas)
    if (katana) _connections += katana->SliceHappened.Subscribe<&FakeKatana_Level::SliceHappened>(this);
  ChangeKatanaAndVase();
}

void FakeKatana_Level::ChangeKatanaAndVase() {
  const auto index = static_cast<std::size_t>(_katanaIndex);
  if (_katanaIndex < 0 || index >= _katanas.size() || index >= _vases.size() || !_katanas[index] || !_vases[index]) {
    engine::Debug::LogError("FakeKatana content: katana and vase " + std::to_string(_katanaIndex) + " are not among the " +
                            std::to_string(_katanas.size()) + " katanas and " + std::to_string(_vases.size()) + " vases");
    return;
  }
  _currentKatana = _katanas[index];
  _currentVase = _vases[index];
  _currentKatana->gameObject()->SetActive(true);
  _currentVase->gameObject()->SetActive(true);
  _currentKatana->Init();
}

void FakeKatana_Level::SliceHappened() {
  engine::Ref<FakeKatana_Level> self(this);
  const std::uint64_t answers = _answers;
  // A real katana can be struck again before it is answered, so several reopenings may be pending.
  // One scheduled while _answers was 0 finds 1 after a tap and does nothing, instead of clearing
  // completed and allowing a second answer.
  engine::Tween::DelayedCall(gameObject(), PanelAfterStrike, [self, answers] {
    if (!self || self->_answers != answers || !self->_decision) return;
    self->_decision->gameObject()->SetActive(true);
    self->_decision->completed = false;
  });
}

void FakeKatana_Level::AnswerTaken() {
  ++_answers;
  if (_currentKatana) _currentKatana->Lock();
}

void FakeKatana_Level::DecisionMade(bool real) {
  if (!_currentKatana) return;
  if (real != _currentKatana->isReal) {
    _currentKatana->disableInput = true;
    if (_gameplay) _gameplay->FinishGame(false);
    return;
  }
  if (auto* game = FakeKatana_Minigame::Instance.Get()) game->GainScore(RightScore, {});
  ++_katanaIndex;
  // With three katanas the index goes 0, 1, 2 and then 3, which equals the size and ends the game.
  if (static_cast<std::size_t>(_katanaIndex) == _katanas.size()) {
    if (_gameplay) _gameplay->FinishGame(true);
    return;
  }
  if (auto* game = FakeKatana_Minigame::Instance.Get()) game->StageCompleted(true);
  _currentKatana->disableInput = true;
  _currentKatana->Exit();
  if (_currentVase) _currentVase->Exit();
  engine::Ref<FakeKatana_Level> self(this);
  engine::Ref<FakeKatana_KatanaController> katana(_currentKatana.Get());
  // The delay gives the exit clips time to play. The panel is hidden before the next pair comes
  // in, so an active panel again means that the current katana was struck.
  engine::Tween::DelayedCall(gameObject(), NextPairAfter, [self, katana] {
    if (!self) return;
    if (katana) katana->gameObject()->SetActive(false);
    if (self->_decision) self->_decision->gameObject()->SetActive(false);
    self->ChangeKatanaAndVase();
  });
}

}  // namespace MiniGames::FakeKatana
