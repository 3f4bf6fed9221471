#pragma once
// What the item offer, the gift box and the character popup share: a 2D screen over the
// running mini-game that shows one offered item (picture, name, price) and takes the standard
// buttons; "Start" when it opens, "Open" once the item is granted, "Close" once declined, and
// the animation's "FinishWatched" or "FinishUnwatched" ends it with the reward or without.
#include <memory>
#include <string>
#include <vector>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/framework/ui/ISaltScripts.h"
#include "game/microgames/MicroGameManager.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class RewardPopupBase : public MicroGameManager, public UI::ISaltScripts {
 public:
  static constexpr const char* StartTrigger = "Start";
  static constexpr const char* OpenTrigger = "Open";
  static constexpr const char* CloseTrigger = "Close";
  static constexpr const char* FinishWatchedEvent = "FinishWatched";
  static constexpr const char* FinishUnwatchedEvent = "FinishUnwatched";

  // ---- authored ----
  engine::Ref<engine::GameObject> _mainObject;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Animation::AnimEventTriggerDetector> _animEventTrigger;
  engine::Ref<engine::Image> _changeableShowRewardedObjectImage;
  engine::Ref<engine::TextLabel> _changeableShowRewardedObjectName;  // optional
  engine::Ref<engine::TextLabel> _moneyText;                         // optional

  engine::GameObject* ParentObject() const override;
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }

  // The offered item: an item id for the offers, an unlock-order index for the character.
  int ItemToChange() const { return _itemToChange; }

  // "Open" after a grant, "Close" after a decline; the animation's end deactivates.
  void _HandleMicroGameClosing(bool rewardedWatched) override;
  void OnAnimEventOccured(const std::string& name);

 protected:
  void OnJustAfterMicroGameActivated() override;
  void OnJustBeforeMicroGameDeActivated() override { _animEvents.DisconnectAll(); }
  void OnJustAfterMicroGameDeActivated() override {}
  void DoOnNoThanksClicked() override {}

  void ListenToAnimationEvents();
  // The picture (and its name on the label); a missing picture logs a content error and
  // leaves the image empty.
  void ShowPicture(const std::vector<std::shared_ptr<engine::Sprite>>& pictures, int entry, const std::string& owner);
  // No thanks shown; for money the buy button and the price, otherwise the video button;
  // the game panel keeps its money shown for money.
  void ShowButtonsFor(bool money);
  // The offers: one of the mini-game's locked items, drawn at random, with its picture (item
  // i shows entry i - 1 of the mini-game's pictures; item 0 is the default and has none).
  void OfferLockedItem();
  // The offered item becomes the mini-game's selected one.
  void GrantOfferedItem();

  int _itemToChange = -1;

 private:
  engine::ScopedConnections _animEvents;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
