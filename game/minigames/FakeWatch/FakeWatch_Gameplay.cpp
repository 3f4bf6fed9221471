/*
 * Carries one round from record to verdict: InitGameplay starts the level, the level calls back to
 * open the panel, and FinishGame raises GameFinished.
 */
#include "game/minigames/FakeWatch/FakeWatch_Gameplay.h"

#include "game/framework/extensions/Extensions.h"
#include "game/minigames/FakeWatch/FakeWatch_Level.h"
#include "game/minigames/FakeWatch/FakeWatch_RealOrFakeState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeWatch {

void FakeWatch_Gameplay::InitGameplay(int index) {
  if (_datas.empty() || !_levelObject) {
    engine::Debug::LogError("FakeWatch content: the gameplay has no level records or no level");
    return;
  }
  // Wrapping lets the index run past the list: with three records, index 4 plays record 1.
  const int wrapped = MiniGameSystem::Extensions::WrapIndex(index, static_cast<int>(_datas.size()));
  _currentData = _datas[static_cast<std::size_t>(wrapped)];
  _levelObject->InitLevel(this, _currentData.isReal, _currentData.bandrolIndex);
}

void FakeWatch_Gameplay::StartFakeRealStage(bool isReal) {
  if (!_fakeReal) {
    engine::Debug::LogError("FakeWatch content: the gameplay has no decision panel");
    return;
  }
  _fakeReal->gameObject()->SetActive(true);
  _fakeReal->Init(this);
  _fakeReal->SetAndShow(isReal);
}

void FakeWatch_Gameplay::FinishGame(bool success) {
  // Later calls are dropped, so the first verdict stands and is reported once.
  if (_gameFinished) return;
  _gameFinished = true;
  if (_fakeReal && _fakeReal->_anim) _fakeReal->_anim->SetTrigger("Gone");
  // The call runs 0.25 s later, so it holds a Ref and checks that the gameplay still exists.
  engine::Ref<FakeWatch_Gameplay> self(this);
  engine::Tween::DelayedCall(gameObject(), ReportDelay, [self, success] {
    if (self) self->GameFinished.Raise(success);
  });
}

}  // namespace MiniGames::FakeWatch
