/*
 * Carries an offer from its draw to its end. OfferLockedItem keeps the drawn id in _itemToChange
 * and shows its picture, and GrantOfferedItem later selects that same id. Closing fires a trigger,
 * and the clip's end event comes back through OnAnimEventOccured to deactivate the popup. With an
 * animator set, ListenToAnimationEvents must have run before closing, or nothing hears that event.
 */
#include "game/microgames/RewardedObjectPopup/RewardPopupBase.h"

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

engine::GameObject* RewardPopupBase::ParentObject() const {
  // The component sits on a child of the popup's root, so the parent stands for the whole popup;
  // an object without a parent stands for itself.
  auto* parent = transform()->parent();
  return parent ? parent->gameObject() : gameObject();
}

void RewardPopupBase::ListenToAnimationEvents() {
  // Disconnecting first leaves a single subscription however often the popup is opened.
  _animEvents.DisconnectAll();
  if (auto* relay = _animEventTrigger.Get())
    _animEvents += relay->AnimEventOccured.Subscribe<&RewardPopupBase::OnAnimEventOccured>(this);
}

void RewardPopupBase::ShowPicture(const std::vector<std::shared_ptr<engine::Sprite>>& pictures, int entry,
                                  const std::string& owner) {
  std::shared_ptr<engine::Sprite> picture;
  // Entry -1, which item 0 would give, ends like an entry past the list or a null sprite: picture
  // stays null.
  if (entry >= 0 && static_cast<std::size_t>(entry) < pictures.size()) picture = pictures[static_cast<std::size_t>(entry)];
  if (!picture)
    engine::Debug::LogError(std::string(ToString(MicroGameType())) + " content: " + owner + " has no picture at entry " +
                            std::to_string(entry) + "; the image stays empty");
  // Assigned even when there is no picture, which clears the image and name of an earlier offer.
  if (auto* image = _changeableShowRewardedObjectImage.Get()) image->sprite = picture;
  if (auto* label = _changeableShowRewardedObjectName.Get()) label->text = picture ? picture->name : std::string();
}

void RewardPopupBase::ShowButtonsFor(bool money) {
  auto show = [](engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
  };
  // Holder and button are both switched, since an active button under an inactive holder would not
  // show.
  show(_noThanksButtonObject.Get(), true);
  if (_noThanksButton) _noThanksButton->gameObject()->SetActive(true);
  show(_rewardedButtonObject.Get(), !money);
  if (_rewardedButton) _rewardedButton->gameObject()->SetActive(!money);
  show(_buyMoneyButtonObject.Get(), money);
  if (_buyMoneyButton) _buyMoneyButton->gameObject()->SetActive(money);
  if (money && _moneyText) _moneyText->text = std::to_string(Prize());
  _showMoneyInPanel = money;
}

void RewardPopupBase::OfferLockedItem() {
  using GameData::GameDataManager;
  auto* miniGame = MiniGame();
  if (!miniGame) {
    engine::Debug::LogError(std::string(ToString(MicroGameType())) + ": opened without a mini-game; nothing is offered");
    return;
  }
  const auto type = miniGame->GameType();
  std::vector<int> locked;
  for (int id = 0; id < GameDataManager::GetRewardedItemCount(type); ++id)
    if (GameDataManager::GetRewardedItemData(type, id) == GameData::ItemStatus::Lock) locked.push_back(id);
  if (locked.empty()) {
    engine::Debug::LogError(std::string(ToString(MicroGameType())) + ": " + std::string(GameData::ToString(type)) +
                            " has no locked item; nothing is offered");
    return;
  }
  // With ids 2 and 5 locked, the index drawn is 0 or 1; index 1 gives item 5, which shows picture
  // entry 5 - 1 = 4.
  _itemToChange = locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
  ShowPicture(miniGame->RewardedObjectSprites(), _itemToChange - 1,
              GameDataManager::CastItemDataToString(type, _itemToChange));
}

void RewardPopupBase::GrantOfferedItem() {
  auto* miniGame = MiniGame();
  // A value of -1 means no draw has succeeded yet, so there is nothing to select.
  if (!miniGame || _itemToChange < 0) return;
  GameData::GameDataManager::SelectRewardedItem(miniGame->GameType(), _itemToChange);
}

void RewardPopupBase::OnJustAfterMicroGameActivated() {
  if (_animator) _animator->SetTrigger(StartTrigger);
}

void RewardPopupBase::_HandleMicroGameClosing(bool rewardedWatched) {
  if (!_animator) {
    // Nothing to play: the animation's end at once.
    _animEvents.DisconnectAll();
    DeActivateMicroGame(rewardedWatched);
    return;
  }
  // This only starts the clip; deactivation waits for the event at its end.
  _animator->SetTrigger(rewardedWatched ? OpenTrigger : CloseTrigger);
}

void RewardPopupBase::OnAnimEventOccured(const std::string& name) {
  if (name != FinishWatchedEvent && name != FinishUnwatchedEvent) return;
  // Disconnected before deactivating, so a second finish event cannot end the popup again.
  _animEvents.DisconnectAll();
  DeActivateMicroGame(name == FinishWatchedEvent);
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
