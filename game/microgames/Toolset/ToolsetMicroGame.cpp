/*
 * Shows three item slots according to their stored statuses and turns a press into either a
 * selection or the base class's purchase or video path. Activation subscribes the listeners and
 * fills in prices, pictures and styles before the buttons are wired and the opening animation is
 * triggered. The hooks for a finished purchase or video come back through SelectItem, so every
 * change of selection restyles the slots in one place. Closing unwires the buttons and leaves
 * deactivation to the animation's event.
 */
#include "game/microgames/Toolset/ToolsetMicroGame.h"

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/framework/sdk/AnalyticsOptions.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using com::quillop::sdk::QuillopSDK;
using GameData::GameDataManager;
using GameData::ItemStatus;

// With the component on a child holder, as the template builds it, this is the root that also
// carries the main object; an object without a parent answers for itself.
engine::GameObject* ToolsetMicroGame::ParentObject() const {
  auto* parent = transform()->parent();
  return parent ? parent->gameObject() : gameObject();
}

// None without a running mini-game: SetAllButtons then leaves the slot's look alone, and a press
// falls through to SelectItem, which returns early.
ItemStatus ToolsetMicroGame::StatusOf(int item) const {
  auto* miniGame = MiniGame();
  return miniGame ? GameDataManager::GetRewardedItemData(miniGame->GameType(), item) : ItemStatus::None;
}

// ---- activation ----

void ToolsetMicroGame::OnJustBeforeMicroGameActivated() {
  auto* miniGame = MiniGame();
  // Held in _listeners, which is emptied just before deactivation, so score and finish events
  // reach the strip only while it is active.
  _listeners += Managers::LevelManager::NonMiniGameRelatedScoreUpdated.Subscribe<&ToolsetMicroGame::OnGameScoreUpdated>(this);
  if (miniGame)
    _listeners += miniGame->ClosingMiniGameSequenceStarted.Subscribe<&ToolsetMicroGame::OnMiniGameManagerFinishCalled>(this);
  for (auto* label : {_coinItemPriceAvailable.Get(), _coinItemPriceLocked.Get()})
    if (label) label->text = std::to_string(Prize());
  // Slot i shows picture entry i (the offers show item i with entry i - 1).
  for (int slot = 0; slot < SlotCount; ++slot) {
    // Stays null when there are too few pictures: with two entries, slots 0 and 1 get theirs,
    // while slot 2 is logged and has its sprite set to null.
    std::shared_ptr<engine::Sprite> picture;
    if (miniGame && static_cast<std::size_t>(slot) < miniGame->RewardedObjectSprites().size())
      picture = miniGame->RewardedObjectSprites()[static_cast<std::size_t>(slot)];
    if (!picture)
      engine::Debug::LogError("Toolset content: " +
                              std::string(miniGame ? GameData::ToString(miniGame->GameType()) : "no mini-game") +
                              " has no picture at entry " + std::to_string(slot) + "; the slot's image stays empty");
    if (auto* image = _rewardedObjectImages[static_cast<std::size_t>(slot)].Get()) image->sprite = picture;
  }
  SetAllButtons();
  // Dropped before subscribing again, so a repeated activation cannot leave two handlers on the
  // same detector.
  _animEvents.DisconnectAll();
  if (_animEventTriggerDetector)
    _animEvents += _animEventTriggerDetector->AnimEventOccured.Subscribe<&ToolsetMicroGame::OnAnimEventOccured>(this);
}

void ToolsetMicroGame::OnJustAfterMicroGameActivated() {
  AttachSlots(true);
  if (_animator) _animator->SetTrigger(OpenTrigger);
}

void ToolsetMicroGame::AttachSlots(bool attach) {
  // Repeated calls with the same value do nothing, so a handler is not wired twice and a press is
  // handled once.
  if (attach == _slotsAttached) return;
  _slotsAttached = attach;
  WireClick<&ToolsetMicroGame::ToolsetRewardedPressed>(_toolsetRewardedButton.Get(), this, attach);
  WireClick<&ToolsetMicroGame::ToolsetBuyMoneyPressed>(_toolsetBuyMoneyButton.Get(), this, attach);
  WireClick<&ToolsetMicroGame::ToolsetNoThanksClicked>(_toolsetNoThanksButton.Get(), this, attach);
}

// ---- appearance ----

void ToolsetMicroGame::SetAllButtons() {
  for (int slot = 0; slot < SlotCount; ++slot) {
    switch (StatusOf(slot)) {
      case ItemStatus::Lock:
        SetLocked(slot);
        break;
      case ItemStatus::Unlock:
        SetUnlocked(slot);
        break;
      case ItemStatus::Selected:
        SetSelected(slot);
        break;
      // The slot keeps whatever look it already has.
      case ItemStatus::None:
        break;
    }
  }
  SetPriceTagAvailable(GameDataManager::DoesPlayerHaveXPrimaryMoney(Prize()));
}

void ToolsetMicroGame::SetSlot(int slot, bool lockShown, const engine::Color& frame) {
  // SelectItem passes in whatever the game data reports as selected, so an index such as -1 or 3
  // must be dropped here before it reaches the arrays.
  if (slot < 0 || slot >= SlotCount) return;
  const auto i = static_cast<std::size_t>(slot);
  for (auto* rect : {_locks[i].Get(), _tags[i].Get()})
    if (rect) rect->gameObject()->SetActive(lockShown);
  if (auto* image = _selectedFrameRenderers[i].Get()) image->color = frame;
}

void ToolsetMicroGame::SetLocked(int slot) { SetSlot(slot, true, _regularColor); }
void ToolsetMicroGame::SetUnlocked(int slot) { SetSlot(slot, false, _regularColor); }
void ToolsetMicroGame::SetSelected(int slot) { SetSlot(slot, false, _selectedColor); }

void ToolsetMicroGame::SetPriceTagAvailable(bool available) {
  if (_priceTagAvailable) _priceTagAvailable->SetActive(available);
  if (_priceTagLocked) _priceTagLocked->SetActive(!available);
}

// The amount is ignored; affordability is asked afresh from the game data, so gains and losses
// take the same path.
void ToolsetMicroGame::OnGameScoreUpdated(int, const GameData::FeedbackTypeList&) {
  SetPriceTagAvailable(GameDataManager::DoesPlayerHaveXPrimaryMoney(Prize()));
}

// ---- the slots ----

void ToolsetMicroGame::SelectItem(int item) {
  auto* miniGame = MiniGame();
  if (!miniGame) return;
  const auto type = miniGame->GameType();
  // The old slot must be restyled before the selection changes, because afterwards the game data
  // no longer tells which it was. Going from item 0 to item 2, slot 0 gets the regular frame
  // first, then slot 2 the selected one. Picking the item already selected ends with its selected
  // frame again.
  SetUnlocked(GameDataManager::GetSelectedRewardedItem(type));
  GameDataManager::SelectRewardedItem(type, item);
  // Read back instead of using the argument, so the frame shows what the game data really holds.
  SetSelected(GameDataManager::GetSelectedRewardedItem(type));
}

void ToolsetMicroGame::ToolsetNoThanksClicked() { SelectItem(0); }

void ToolsetMicroGame::ToolsetBuyMoneyPressed() {
  // Only a locked item starts a purchase; once it is unlocked, the same button just selects it.
  if (StatusOf(1) == ItemStatus::Lock)
    OnBuyMoneyPressed();
  else
    SelectItem(1);
}

void ToolsetMicroGame::ToolsetRewardedPressed() {
  if (StatusOf(2) == ItemStatus::Lock)
    OnRewardedPressed();
  else
    SelectItem(2);
}

void ToolsetMicroGame::HandleMoneyButtonEvent() { QuillopSDK::SendAnalyticEvent(BuyEvent, nullptr, WithGameProgress()); }

void ToolsetMicroGame::HandleRewardedButtonEvent() {
  QuillopSDK::SendAnalyticEvent(RewardedEvent, nullptr, WithGameProgress());
}

void ToolsetMicroGame::DoOnBoughtWithMoney() {
  // The restyling inside SelectItem also hides the lock and price tag of the slot that ends up
  // selected.
  SelectItem(1);
  if (_animator) _animator->SetTrigger(BuyPaidTrigger);
}

void ToolsetMicroGame::DoOnRewardedAdWatched() {
  if (_animator) _animator->SetTrigger(GetRewardedTrigger);
  if (_rewardedAnimator) _rewardedAnimator->SetTrigger(PlayTrigger);
  // Through the selection, so that the slot selected before is restyled too.
  SelectItem(2);
}

// ---- closing ----

void ToolsetMicroGame::OnMiniGameManagerFinishCalled(bool) { HandleMicroGameClosing(false); }

void ToolsetMicroGame::_HandleMicroGameClosing(bool) {
  if (_animator) _animator->SetTrigger(CloseTrigger);
  AttachSlots(false);
  // Without an animator no closing event could arrive, so deactivation happens at once.
  if (!_animator) DeActivateMicroGame(false);
}

void ToolsetMicroGame::ForceMicroGameClosing(bool rewardedWatched) {
  if (!IsClosing()) HandleMicroGameClosing(rewardedWatched);
  if (_animator) _animator->speed *= ForcedCloseSpeed;
}

void ToolsetMicroGame::OnAnimEventOccured(const std::string& name) {
  if (name != ClosedEvent) return;
  // Disconnected first, so a further closing event cannot deactivate the strip a second time.
  _animEvents.DisconnectAll();
  DeActivateMicroGame(false);
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
