/*
 * Runs a two-step round as a chain of callbacks rather than per-frame work. The camera tween leads
 * to StartGame, which subscribes the device and button handlers once for both stones. A finished
 * analysis then sets _currentStone and shows the buttons, and the click scores the answer and
 * schedules Iterate. Iterate either brings in the second stone or ends the game, with _index
 * telling the two cases apart and _completed recording a loss.
 */
#include "game/minigames/RadioactiveStone/RadioactiveStoneGameplayManager.h"

#include "game/minigames/RadioactiveStone/RadioactiveStoneMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts {

namespace {

RadioactiveStoneMinigameManager* Game() { return RadioactiveStoneMinigameManager::Instance.Get(); }

}  // namespace

// Delayed calls hang on the game's root, so the manager's cancel at deactivation reaches them;
// without a running game they hang on this object.
engine::GameObject* RadioactiveStoneGameplayManager::Root() const {
  auto* game = Game();
  return game ? game->gameObject() : gameObject();
}

// Both an index past the end and an empty entry are logged and give null, so callers must test the
// result.
RadioactiveStone* RadioactiveStoneGameplayManager::StoneAt(std::size_t index) const {
  if (index >= _radioactiveStones.size() || !_radioactiveStones[index]) {
    engine::Debug::LogError("RadioactiveStone content: the setup has no stone " + std::to_string(index));
    return nullptr;
  }
  return _radioactiveStones[index].Get();
}

void RadioactiveStoneGameplayManager::Start() { InitializeCamera(); }

void RadioactiveStoneGameplayManager::InitializeCamera() {
  // With no camera there is no tween to wait for, so play begins at once.
  if (!_camera) {
    StartGame();
    return;
  }
  engine::Ref<RadioactiveStoneGameplayManager> self(this);
  engine::Tween::Move(_camera.Get(), CameraPosition, CameraSeconds);
  // Only the rotation carries the callback; both tweens last CameraSeconds, so one is enough to
  // start the game and a second would subscribe everything twice.
  engine::Tween::Rotate(_camera.Get(), CameraAngles, CameraSeconds).SetOnComplete([self] {
    if (self) self->StartGame();
  });
}

void RadioactiveStoneGameplayManager::StartGame() {
  if (auto* game = Game()) game->TutorialHandler.Show();
  auto* device = _radioDeviceBehaviour.Get();
  if (!device) {
    engine::Debug::LogError("RadioactiveStone content: the setup has no measuring device");
    return;
  }
  device->RadioactiveStone = StoneAt(0);
  device->OnAnalysisComplete.Subscribe<&RadioactiveStoneGameplayManager::OnAnalysisComplete>(this);
  for (auto* button : {_realButton.Get(), _fakeButton.Get()})
    if (button) button->OnClick.Subscribe<&RadioactiveStoneGameplayManager::OnDecision>(this);
  if (auto* stone = StoneAt(0)) {
    engine::Ref<RadioDeviceBehaviour> armed(device);
    // The first stone's arrival registers the device, through a reference tested again because the
    // move may outlast it.
    stone->MoveIn([armed] {
      if (armed) armed->Register();
    });
  }
}

void RadioactiveStoneGameplayManager::OnAnalysisComplete(RadioactiveStone* stone) {
  _currentStone = stone;
  for (auto* button : {_realButton.Get(), _fakeButton.Get()})
    if (button) button->Activate();
}

// Raises one expression shape from 0 to 100 and leaves the other shapes' weights as they are.
void RadioactiveStoneGameplayManager::Face(int shape) {
  if (!_customerHead) return;
  engine::Ref<engine::SkinnedMeshRenderer> head(_customerHead);
  engine::Tween::Value(_customerHead->gameObject(), 0.0f, 100.0f, HeadSeconds, [head, shape](float weight) {
    if (head) head->SetBlendShapeWeight(shape, weight);
  });
}

// The answer and the stone's truth share one enum, so equal values mean a right answer. Keeping
// both authored stones (True, then False) passes 80 and then -80 to GainScore; blowing up the
// second instead passes 80 twice.
void RadioactiveStoneGameplayManager::OnDecision(Radioactivity answer) {
  // One answer per stone: the button not pressed takes no click while it shrinks away.
  for (auto* button : {_realButton.Get(), _fakeButton.Get()})
    if (button) button->Unregister();
  auto* stone = _currentStone.Get();
  if (!stone) return;
  auto* game = Game();
  if (answer == Radioactivity::False) {
    stone->Explode();
    if (stone->Radioactivity == Radioactivity::False) {
      if (game) game->GainScore(RightAnswerScore, {});
      Face(BlownUpFakeShape);
    } else {
      Lose();
    }
  } else {
    stone->Collect();
    // The spot goes by the stone's index, not by how many were kept. A missing spot is logged and
    // the answer still scores.
    if (static_cast<std::size_t>(_index) < _targetPoints.size() && _targetPoints[static_cast<std::size_t>(_index)])
      engine::Tween::Move(stone->gameObject(), _targetPoints[static_cast<std::size_t>(_index)]->position(), KeepMoveSeconds);
    else
      engine::Debug::LogError("RadioactiveStone content: the setup has no target point " + std::to_string(_index));
    if (stone->Radioactivity == Radioactivity::True) {
      if (game) game->GainScore(RightAnswerScore, {});
      Face(KeptRadioactiveShape);
    } else {
      if (game) game->GainScore(KeptFakeScore, {});
      Face(KeptFakeShape);
    }
  }
  if (_radioDeviceBehaviour) _radioDeviceBehaviour->Reset();
  for (auto* button : {_realButton.Get(), _fakeButton.Get()})
    if (button) button->Deactivate();
  engine::Ref<RadioactiveStoneGameplayManager> self(this);
  engine::Tween::DelayedCall(Root(), IterateAfter, [self] {
    if (self) self->Iterate();
  });
}

void RadioactiveStoneGameplayManager::Lose() {
  // In the two-stone setup the last entry is the stone still waiting when the first one blows up.
  if (!_radioactiveStones.empty() && _radioactiveStones.back()) _radioactiveStones.back()->gameObject()->SetActive(false);
  if (_container) _container->SetActive(false);
  engine::Ref<RadioactiveStoneGameplayManager> self(this);
  engine::Tween::DelayedCall(Root(), DeathAfter, [self] {
    if (self && self->_customer) self->_customer->SetTrigger("Death");
  });
  engine::Tween::DelayedCall(Root(), SecondChanceAfter, [] {
    if (auto* game = Game()) game->OpenRewardedPopup();
  });
  if (_radioDeviceBehaviour) {
    _radioDeviceBehaviour->Unregister();
    _radioDeviceBehaviour->Dispose();
  }
  // Iterate reads this flag, so a lost game is not finished as a win.
  _completed = true;
}

void RadioactiveStoneGameplayManager::Iterate() {
  auto* game = Game();
  if (game) game->StageCompleted(true);
  // _index is 0 on the first call, which sets it to 1; the second call finds 1 and ends the game.
  if (_index == 1) {
    if (!_completed && game) game->FinishMiniGame(true, FinishDelay);
    if (_radioDeviceBehaviour) {
      _radioDeviceBehaviour->Unregister();
      _radioDeviceBehaviour->Dispose();
    }
    return;
  }
  _index = 1;
  auto* stone = StoneAt(1);
  if (_radioDeviceBehaviour) _radioDeviceBehaviour->RadioactiveStone = stone;
  if (stone) stone->MoveIn(nullptr);
  if (_radioDeviceBehaviour) _radioDeviceBehaviour->Register();
  // Undoes the Unregister made in OnDecision; without it the second stone could not be answered.
  for (auto* button : {_realButton.Get(), _fakeButton.Get()})
    if (button) button->Register();
}

}  // namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts
