#pragma once
// The chests of the chest room. A tapped chest asks its room (a key chest) or a rewarded
// video (the rewarded chest); opening shows its amount, plays "Open" and, at the animation's
// "Opened", raises ChestOpened, which the save data credits. A chest that started opening is
// credited exactly once: by its "Opened", or by CreditIfOpening when the room closes first.
#include <string>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/ui/TextLabel.h"
#include "sdk/core/QuillopSDK.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class BaseChestBehaviour : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  static constexpr const char* OpenedEvent = "Opened";

  // amount, isRewarded, isPrimaryScore
  static inline engine::OwnedEvent<BaseChestBehaviour, int, bool, bool> ChestOpened;

  // ---- authored ----
  engine::Ref<engine::TextLabel3D> _moneyAmountText;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Animation::AnimEventTriggerDetector> _animEventTriggerDetector;

  void OnPointerClick(const engine::PointerEventData& data) override;
  virtual bool IsRewarded() const = 0;
  virtual bool IsPrimaryScore() const = 0;
  virtual void OnClicked() = 0;
  virtual void ResetChest() = 0;

  void SetMoneyAmount(int amount);
  void PlayOpenAnimation();
  // Credits a chest whose opening started and whose "Opened" has not come.
  void CreditIfOpening();
  int ContainingMoney() const { return _containingMoney; }
  bool IsOpening() const { return _opening; }

  void Awake() override;

 protected:
  BaseChestBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

 private:
  void OnAnimEvent(const std::string& name);
  void Credit();

  int _containingMoney = 0;
  bool _opening = false;
  engine::ScopedConnections _animConnections;
};

// A chest opened with a key; pays primary or secondary money.
class ChestBehaviour : public BaseChestBehaviour {
 public:
  static inline engine::OwnedEvent<ChestBehaviour, ChestBehaviour*> ChestClicked;

  bool _isPrimaryScore = true;

  bool IsRewarded() const override { return false; }
  bool IsPrimaryScore() const override { return _isPrimaryScore; }
  bool IsOpened() const { return _isOpened; }
  void OnClicked() override;
  void ResetChest() override { _isOpened = false; }
  void Open();

 private:
  bool _isOpened = false;
};

// The chest that opens for a rewarded video, once per room.
class RewardedChestBehaviour : public BaseChestBehaviour {
 public:
  static constexpr const char* Placement = "RewardedChest";
  static constexpr const char* ClickEvent = "UI_Button_Rewarded_Chest";

  bool _isPrimaryScore = true;

  bool IsRewarded() const override { return true; }
  bool IsPrimaryScore() const override { return _isPrimaryScore; }
  bool IsClickBlocked() const { return _clickBlock; }
  void OnClicked() override;
  void ResetChest() override { _clickBlock = false; }
  void OnRewardedResulted(const std::any& payload);

  void OnDestroy() override;

 private:
  void StopListening();

  bool _clickBlock = false;
  com::quillop::sdk::SdkObjectCallback _resultListener;
  bool _listening = false;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
