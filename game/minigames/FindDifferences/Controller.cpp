/*
 * Runs one level from placement to finish. Init builds the level, fills the list of differences
 * still to find and starts a timed opening, after which taps are accepted. Difference and
 * WrongInputTrigger reach this object through the static Instance and report finds and misses to
 * it. The remaining list is the shared state: hints, the counter, the bar and the end of the game
 * are all worked out from it.
 */
#include "game/minigames/FindDifferences/Controller.h"

#include <algorithm>
#include <cstdio>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts {

using MiniGameSystem::Managers::VibrationManager;

void Controller::Init(int levelIndex) {
  Instance = this;
  _currentLevel = Authoring::InstantiateLevel<Level>(_levels, levelIndex, transform(), "FindDifferences");
  _remainDifferences.clear();
  if (_currentLevel) {
    // Empty entries are left out, so the total below counts differences that can really be found
    // and the last find can still empty the list.
    for (const auto& d : _currentLevel->_differences)
      if (d) _remainDifferences.push_back(d);
    if (_remainDifferences.size() != _currentLevel->_differences.size())
      engine::Debug::LogError("FindDifferences content: level " + _currentLevel->name() + " lists a difference that is missing");
  }
  _totalDifferenceCount = static_cast<int>(_remainDifferences.size());
  SetRemainText(_totalDifferenceCount, 0);
  if (_currentLevel && _currentLevel->_originalPicture && _originalPictureParent) {
    // The picture moves out of the level's tree to its own place; the local scale, position and
    // rotation are reset after the new parent is set because they are relative to it.
    engine::Transform* picture = _currentLevel->_originalPicture->transform();
    picture->SetParent(_originalPictureParent.Get(), false);
    picture->SetLocalScale(engine::Vectors::One);
    picture->SetLocalPosition(engine::Vectors::Zero);
    picture->SetLocalRotation(engine::Quat::Identity());
    picture->gameObject()->SetActive(true);
  }
  if (_gameCamera && _cameraParent) {
    engine::Transform* camera = _gameCamera->transform();
    camera->SetParent(_cameraParent.Get(), false);
    camera->SetLocalPosition(engine::Vectors::Zero);
    camera->SetLocalRotation(engine::Quat::Identity());
  }
  StartRoutine(StartGame());
}

// Instance is cleared only while it still points here, so a controller whose Init ran later stays
// registered.
void Controller::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

engine::Routine Controller::StartGame() {
  co_await engine::Wait::Seconds(HintAfter);
  RemainDifferences_ShowHint();
  co_await engine::Wait::Seconds(InputAfterHint);
  if (_wrongInputTrigger) _wrongInputTrigger->Input_Enabled();
  RemainDifferences_InputEnabled();
}

// The total comes first in the arguments but last in the text: SetRemainText(5, 2) shows "2/5".
void Controller::SetRemainText(int total, int current) {
  if (!_remainText) return;
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d", current, total);
  _remainText->text = text;
}

// The hint goes to the last entry still unfound; once that one is found, the entry before it is
// hinted next.
void Controller::RemainDifferences_ShowHint() {
  if (_remainDifferences.empty() || !_remainDifferences.back()) return;
  _remainDifferences.back()->Anim_Hint();
}

void Controller::RemainDifferences_InputEnabled() {
  for (const auto& d : _remainDifferences)
    if (d) d->Input_Enabled();
}

// A difference that is no longer in the list is ignored, so it cannot count twice. The entry is
// erased before the count is taken: with 5 in total and 3 left, found is 2, the text is "2/5" and
// the bar fills to 0.4. The last find gets its success vibration from FinishLate instead of here.
void Controller::OnDifferenceFound(Difference* difference) {
  auto it = std::find_if(_remainDifferences.begin(), _remainDifferences.end(),
                         [difference](const engine::Ref<Difference>& d) { return d.Get() == difference; });
  if (it == _remainDifferences.end()) return;
  _remainDifferences.erase(it);
  difference->Anim_Tap();
  const int found = _totalDifferenceCount - static_cast<int>(_remainDifferences.size());
  SetRemainText(_totalDifferenceCount, found);
  if (_bar && _totalDifferenceCount > 0)
    _bar->SetBarFilling(static_cast<float>(found) / static_cast<float>(_totalDifferenceCount));
  if (_remainDifferences.empty())
    FinishGame();
  else
    VibrationManager::Vibrate(engine::HapticTypes::Success);
}

// The busy flag is raised before the wait starts and lowered by WrongTapWait, so misses in between
// give neither a hint nor a vibration.
void Controller::OnWrongTap() {
  if (_wrongTapFunctionIsBusy) return;
  _wrongTapFunctionIsBusy = true;
  RemainDifferences_ShowHint();
  VibrationManager::Vibrate(engine::HapticTypes::Warning);
  StartRoutine(WrongTapWait());
}

engine::Routine Controller::WrongTapWait() {
  co_await engine::Wait::Seconds(_wrongTapWaitTime);
  _wrongTapFunctionIsBusy = false;
}

void Controller::FinishGame() {
  if (_gameFinished) return;
  _gameFinished = true;
  if (_bar) _bar->Hide();
  if (_wrongInputTrigger) _wrongInputTrigger->Input_Disabled();
  StartRoutine(FinishLate());
}

engine::Routine Controller::FinishLate() {
  if (_environmentAnimator) _environmentAnimator->SetTrigger("Outro");
  VibrationManager::Vibrate(engine::HapticTypes::Success);
  co_await engine::Wait::Seconds(FinishAfter);
  OnFinish.Raise();
}

}  // namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts
