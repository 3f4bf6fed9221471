/*
 * Runs a visit to the wheels in two stages: a free turn, then a mega turn or a decline.
 * _currentWheel and _currentIsRewarded hold the stage. Slices pay through OnSliceGot, and the
 * wheel's OnTurnComplete moves the visit on: after the free wheel it brings in the mega wheel,
 * after the mega wheel it ends the visit. The steps are chained through the wheels' show and hide
 * callbacks, which check a Ref to the manager first, since it may be gone by then.
 */
#include "game/microgames/Spinner/WheelOfFortuneManager.h"

#include <string>

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/framework/sdk/AnalyticsOptions.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner {

using com::quillop::sdk::QuillopSDK;
using GameData::GameDataManager;
using GameData::ItemStatus;
using Managers::VibrationManager;

// In the template the parent is the root object; with no parent this falls back to the manager's
// own object.
engine::GameObject* WheelOfFortuneManager::ParentObject() const {
  auto* parent = transform()->parent();
  return parent ? parent->gameObject() : gameObject();
}

void WheelOfFortuneManager::ShowStandardButtons(bool show) {
  if (_rewardedButtonObject) _rewardedButtonObject->SetActive(show);
  if (_noThanksButtonObject) _noThanksButtonObject->SetActive(show);
}

// ---- activation ----

void WheelOfFortuneManager::OnJustBeforeMicroGameActivated() {
  if (auto* level = _currentLevel.Get()) {
    for (Wheel* wheel : {static_cast<Wheel*>(level->SoftWheel.Get()), static_cast<Wheel*>(level->RewardedWheel.Get())}) {
      if (!wheel) continue;
      _wheelConnections += wheel->OnTurnComplete.Subscribe<&WheelOfFortuneManager::OnTurnComplete>(this);
      for (const auto& slice : wheel->Slices)
        if (slice) _wheelConnections += slice->SliceGot.Subscribe<&WheelOfFortuneManager::OnSliceGot>(this);
    }
  }
  if (_freeSpinButton) _freeSpinButton->onClick.AddListener<&WheelOfFortuneManager::FreeSpinButton>(this);
  // They come back when the mega wheel has finished growing.
  ShowStandardButtons(false);
  PlaceLockedItem();
}

// Picks one locked item at random and puts it on the mega wheel's main slice. If nothing is
// locked, or the item has nothing to show, it returns without steering the mega turn to that
// slice.
void WheelOfFortuneManager::PlaceLockedItem() {
  auto* miniGame = MiniGame();
  if (!miniGame) return;
  const auto type = miniGame->GameType();
  std::vector<int> locked;
  for (int id = 0; id < GameDataManager::GetRewardedItemCount(type); ++id)
    if (GameDataManager::GetRewardedItemData(type, id) == ItemStatus::Lock) locked.push_back(id);
  if (locked.empty()) return;
  // The upper bound is exclusive, so the index stays in range; the check above rules out an empty
  // list.
  const int item = locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
  auto* level = _currentLevel.Get();
  auto* mega = level ? level->RewardedWheel.Get() : nullptr;
  if (!mega) return;
  // Item 0 is the default and has no picture: item i shows entry i - 1.
  const auto entry = static_cast<std::size_t>(item - 1);
  bool placed = false;
  if (miniGame->RewardedObjectsShowIs2D) {
    // For item 0, entry wraps round to the largest size_t, so item >= 1 is tested before entry is
    // used.
    if (item >= 1 && entry < miniGame->RewardedObjectSprites().size() && miniGame->RewardedObjectSprites()[entry]) {
      mega->SetRewObject(miniGame->RewardedObjectSprites()[entry]);
      placed = true;
    }
  } else if (miniGame->RewardedObjectsShowIs3D) {
    if (item >= 1 && entry < miniGame->RewardedObjects().size() && miniGame->RewardedObjects()[entry]) {
      mega->SetRewObject(miniGame->RewardedObjects()[entry].Get());
      placed = true;
    }
  }
  if (!placed) {
    engine::Debug::LogWarning("Spinner: the rewarded item " + std::to_string(item) + " of " +
                              std::string(GameData::ToString(type)) +
                              " has no picture or object to show; the mega wheel pays money");
    return;
  }
  // Both are set only once the item is on the slice: _itemToChange is what a -1 prize selects, and
  // _notPickedYet makes the turn stop at the main slice.
  _itemToChange = item;
  mega->_notPickedYet = true;
}

void WheelOfFortuneManager::OnJustAfterMicroGameActivated() {
  auto* level = _currentLevel.Get();
  if (!level) return;
  _currentWheel = level->SoftWheel.Get();
  if (_currentWheel) _currentWheel->Initialize(nullptr);
  level->Initialize();
}

// ---- the free turn ----

void WheelOfFortuneManager::FreeSpinButton() {
  // The listener goes and the button hides on the first press, so a second press can't reach this
  // method.
  if (_freeSpinButton) {
    _freeSpinButton->onClick.RemoveListener<&WheelOfFortuneManager::FreeSpinButton>(this);
    _freeSpinButton->gameObject()->SetActive(false);
  }
  HandleMoneyButtonEvent();
  VibrationManager::Vibrate(engine::HapticTypes::SoftImpact);
  if (_currentWheel) _currentWheel->RotateWheel();
  if (_currentLevel && _currentLevel->TurnButton) _currentLevel->TurnButton->ButtonClicked();
}

// ---- prizes and turn ends ----

void WheelOfFortuneManager::OnSliceGot(int prize) {
  // -1 marks the item on the main slice; other values are money.
  if (prize != -1) {
    GameDataManager::OnBonusGameScored(prize);
    return;
  }
  auto* miniGame = MiniGame();
  if (!miniGame || _itemToChange < 0) return;
  GameDataManager::SelectRewardedItem(miniGame->GameType(), _itemToChange);
}

void WheelOfFortuneManager::OnTurnComplete(bool rewardedWheel) {
  auto* level = _currentLevel.Get();
  auto* wheel = _currentWheel.Get();
  engine::Ref<WheelOfFortuneManager> self(this);
  // The stage held here decides the path, not the argument, which is only passed on to
  // DeActivateMicroGame.
  if (_currentIsRewarded) {
    if (level) level->DoOnTurnComplete(true);
    if (!wheel) {
      DeActivateMicroGame(rewardedWheel);
      return;
    }
    wheel->Deactivate([self, rewardedWheel] {
      if (self) self->DeActivateMicroGame(rewardedWheel);
    });
    return;
  }
  if (level) level->DoOnTurnComplete(false);
  auto showMegaWheel = [self] {
    if (!self) return;
    auto* levelNow = self->_currentLevel.Get();
    if (!levelNow) return;
    levelNow->DoOnWheelDeactivated(false);
    self->_currentWheel = levelNow->RewardedWheel.Get();
    if (!self->_currentWheel) return;
    self->_currentWheel->Initialize([self] {
      if (!self) return;
      // Set only when the wheel is at full size, together with showing the buttons, so the stage
      // has changed before the mega turn is offered.
      self->_currentIsRewarded = true;
      self->ShowStandardButtons(true);
    });
  };
  if (wheel) wheel->Deactivate(showMegaWheel);
  QuillopSDK::SendAnalyticEvent(LastSpinCompletedEvent, nullptr, WithGameProgress());
  // With no wheel there is no hide to wait for, so the mega stage starts directly.
  if (!wheel) showMegaWheel();
}

// ---- the mega turn and the decline ----

void WheelOfFortuneManager::HandleRewardedButtonEvent() {
  // Only sends the event; the turn itself starts in DoOnRewardedAdWatched.
  QuillopSDK::SendAnalyticEvent(MegaSpinEvent, nullptr, WithGameProgress());
}

void WheelOfFortuneManager::DoOnRewardedAdWatched() {
  VibrationManager::Vibrate(engine::HapticTypes::SoftImpact);
  if (_currentWheel) _currentWheel->RotateWheel();
  if (_currentLevel) _currentLevel->DoOnRewardedAdWatched();
}

void WheelOfFortuneManager::HandleNoThanksButtonEvent() {
  QuillopSDK::SendAnalyticEvent(MegaSpinNoThanksEvent, nullptr, WithGameProgress());
}

void WheelOfFortuneManager::DoOnNoThanksClicked() {
  if (_currentLevel) _currentLevel->DoOnNoThanksClicked();
  engine::Ref<WheelOfFortuneManager> self(this);
  if (!_currentWheel) {
    DeActivateMicroGame(false);
    return;
  }
  // The visit ends only after the wheel has shrunk away; without a wheel it ends at once, above.
  _currentWheel->Deactivate([self] {
    if (self) self->DeActivateMicroGame(false);
  });
}

// ---- deactivation ----

void WheelOfFortuneManager::OnJustBeforeMicroGameDeActivated() {
  _wheelConnections.DisconnectAll();
  // Covers a visit that ends before the free spin was pressed; after a press the listener is
  // already gone.
  if (_freeSpinButton) _freeSpinButton->onClick.RemoveListener<&WheelOfFortuneManager::FreeSpinButton>(this);
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner
