/*
 * Runs the level-end screen as a chain of events, where the end of one stage starts the next. The
 * enable animation's end starts the bar fills, the third completed fill opens today's sign, the
 * sign's end opens the button, and a tap or the button's countdown plays the close animations. A
 * failed level skips the fills and goes straight to the sign. Until the button has opened, a tap
 * only speeds things up; after that it closes the screen.
 */
#include "game/ui/popups/LevelEndWithAnimation.h"

#include <string>

#include "game/framework/gamedata/GameDataClass.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/gamedata/SaturatingMath.h"
#include "game/framework/managers/LevelEndParameters.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/ScreenCalls.h"
#include "game/framework/sdk/AnalyticsOptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "sdk/core/QuillopSDK.h"

namespace MiniGameSystem::UI::Popups {

using com::quillop::sdk::QuillopSDK;
using GameData::AttributeLevels;
using Managers::LevelManager;

// The row starts over after its last sign: level index 34 gives 34 % 30 = 4, so signs 0 to 3 show
// stored results and sign 4 is played.
int LevelEndWithAnimation::TodayIndex() const { return LevelManager::Session.CurrentLevelIndex() % DayCount; }

void LevelEndWithAnimation::Initialize(const std::any& parameters) {
  _parameters = parameters;
  _success = Success(parameters);
  ListenToAnimEvents(true);
  if (_levelText) _levelText->text = "Training Day " + std::to_string(GameData::SaturatingAdd(LevelManager::Session.CurrentLevelIndex(), 1));
  ListenToBars(true);
  ListenToTaps(true);

  // These increments stay in force when the parameters are not a LevelEndParameters list, the list
  // has fewer than three entries, or entry 2 is not an AttributeLevels. The pointer form of
  // any_cast yields null on a mismatch instead of throwing.
  _newLevels = AttributeLevels(0, 0, 0, 10, 10, 10);
  if (const auto* list = std::any_cast<Managers::LevelEndParameters>(&parameters); list && list->size() > 2)
    if (const auto* increments = std::any_cast<AttributeLevels>(&(*list)[2])) _newLevels = AttributeLevels(*increments);

  auto* data = GameData::GameDataManager::GameData();
  if (data) {
    // The bars must read the record before the increments are added at the end of this method;
    // otherwise they would start from the new values and then fill by the same increments again.
    auto& record = data->AttributeLevels();
    if (_brain) _brain->Initialize(record.BrainLevel(), static_cast<float>(record.BrainPercentage()));
    if (_muscle) _muscle->Initialize(record.MuscleLevel(), static_cast<float>(record.MusclePercentage()));
    if (_charisma) _charisma->Initialize(record.CharismaLevel(), static_cast<float>(record.CharismaPercentage()));
  } else {
    engine::Debug::LogError("LevelEndWithAnimation: no game data; the bars start empty");
  }

  _days.clear();
  // A sign's place in the returned list is its day index, so the order of the children matters.
  for (auto* sign : gameObject()->GetComponentsInChildren<PassSign>(true)) _days.emplace_back(sign);
  const int today = TodayIndex();
  // Only days before today are preset, and today's sign is left for OnBarFillCompleted. Without
  // game data the earlier days show as crossed.
  for (int i = 0; i < today && i < static_cast<int>(_days.size()); ++i)
    _days[i]->StartOpened(data ? data->GetDay(i) : false);

  if (_success && data) data->AttributeLevels().AddAttributesLevel(_newLevels);
}

void LevelEndWithAnimation::OnAnimEventOccured(const std::string& name) {
  if (name == "OnEnableFinished") {
    if (!_success) {
      // Starting from 3, the call below counts to 4 and passes the threshold at once, so no bar
      // has to move.
      _filledBarCount = 3;
      OnBarFillCompleted();
      return;
    }
    if (_brain) _brain->StartFill(static_cast<float>(_newLevels.BrainPercentage()));
    if (_muscle) _muscle->StartFill(static_cast<float>(_newLevels.MusclePercentage()));
    if (_charisma) _charisma->StartFill(static_cast<float>(_newLevels.CharismaPercentage()));
  } else if (name == "OnDisableFinished") {
    FinishClosing();
  }
}

void LevelEndWithAnimation::OnBarFillCompleted() {
  // The first two completions stop here, and the third brings the count to 3 and goes on.
  if (++_filledBarCount <= 2) return;
  ListenToBars(false);
  const int today = TodayIndex();
  if (today >= static_cast<int>(_days.size()) || !_days[today]) {
    // No sign for today: go straight on to the next button.
    engine::Debug::LogWarning("LevelEndWithAnimation: no day sign at index " + std::to_string(today));
    OnTodayFinished(nullptr);
    return;
  }
  _today = _days[today];
  // Subscribed before Open so that the sign's end cannot be missed. The speed-up flag is read once
  // here, so a tap during the fills also makes the sign play faster.
  _todaySign += _today->CrossFinished.Subscribe<&LevelEndWithAnimation::OnTodayFinished>(this);
  _today->Open(_success, _speedUp);
}

// Also called directly with null when today has no sign, so the argument must not be relied on.
void LevelEndWithAnimation::OnTodayFinished(PassSign*) {
  _todaySign.DisconnectAll();
  _today = nullptr;
  ListenToButton(true);
  if (_buttonAnimator) _buttonAnimator->SetTrigger("Open");
}

void LevelEndWithAnimation::OnButtonEvent(const std::string& name) {
  if (name == "OpenAnimFinished") {
    _buttonOpened = true;
  } else if (name == "ButtonCountdownFinished") {
    QuillopSDK::SendAnalyticEvent("UI_Button_WoNext", nullptr, WithGameProgress());
    // Passing false keeps HandleTap from sending the player's button event on top of the
    // countdown's own.
    HandleTap(false);
  }
}

void LevelEndWithAnimation::HandleTap(bool byPlayer) {
  if (!_buttonOpened) {
    // The flag is kept for the sign, which has not necessarily started yet, while the bars are
    // shortened right away.
    _speedUp = true;
    for (auto* bar : {_brain.Get(), _muscle.Get(), _charisma.Get()})
      if (bar) bar->StopFill();
    return;
  }
  if (byPlayer) QuillopSDK::SendAnalyticEvent("UI_Button_Next", nullptr, WithGameProgress());
  // Taps and button events are both dropped on closing, so neither a second tap nor the countdown
  // can run the close again. The screen itself finishes at "OnDisableFinished".
  ListenToTaps(false);
  if (_animator) _animator->SetTrigger("Close");
  if (_buttonAnimator) _buttonAnimator->SetTrigger("Close");
  ListenToButton(false);
  if (_success) Managers::ScreenCalls::ShowTransition(TransitionParticleTypes::PrimarySetParticles);
}

void LevelEndWithAnimation::ListenToBars(bool on) {
  // Clearing first keeps one subscription per bar even if this is called twice with true; doubled
  // ones would reach the count of three after only two bars.
  _bars.DisconnectAll();
  if (!on) return;
  for (auto* bar : {_brain.Get(), _muscle.Get(), _charisma.Get()})
    if (bar) _bars += bar->FillCompleted.Subscribe<&LevelEndWithAnimation::OnBarFillCompleted>(this);
}

void LevelEndWithAnimation::ListenToTaps(bool on) {
  _taps.DisconnectAll();
  if (on && _easyInputManager) _taps += _easyInputManager->Selected.Subscribe<&LevelEndWithAnimation::OnTapped>(this);
}

void LevelEndWithAnimation::ListenToButton(bool on) {
  _button.DisconnectAll();
  if (on && _buttonAnimatorEvent)
    _button += _buttonAnimatorEvent->AnimEventOccured.Subscribe<&LevelEndWithAnimation::OnButtonEvent>(this);
}

}  // namespace MiniGameSystem::UI::Popups
