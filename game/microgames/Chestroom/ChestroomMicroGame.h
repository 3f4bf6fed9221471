#pragma once
// The chest room: a 3D room of closed chests placed at random, opened one per key in key
// order; once the keys are used up it offers three more keys for a video or leaving; the
// extra keys used up, it leaves by itself after 1 s. The rewarded chest opens for a video of
// its own. Leaving closes the room (the extra-keys video never does) and gives the view back
// to the mini-game. The money of the key chests is summed over the whole run.
#include <vector>

#include "game/framework/ui/ISaltScripts.h"
#include "game/microgames/Chestroom/BaseChestBehaviour.h"
#include "game/microgames/Chestroom/KeyBehaviour.h"
#include "game/microgames/MicroGameManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class ChestroomMicroGame : public MicroGameManager, public UI::ISaltScripts {
 public:
  static constexpr const char* MoreKeysEvent = "UI_Button_Rewarded_MoreKeys";
  static constexpr const char* CloseEvent = "UI_Screen_ChestRoom_Close";
  static constexpr float AutomaticLeaveSeconds = 1.0f;

  // Primary and secondary money of the key chests opened in this run.
  static inline int SessionScoreOnlyNonRewarded = 0;
  static inline int SessionSecondaryScoreOnlyNonRewarded = 0;

  // ---- authored ----
  engine::Ref<engine::GameObject> _mainObject;
  std::vector<engine::Ref<BaseChestBehaviour>> _chests;
  std::vector<engine::Ref<engine::Transform>> _chestParents;
  std::vector<engine::Ref<KeyBehaviour>> _keyBehaviours;

  engine::OwnedEvent<ChestroomMicroGame> ChestGameFinished;

  engine::GameObject* ParentObject() const override;
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }

  void OnChestClicked(ChestBehaviour* chest);
  void OnChestOpened(int amount, bool isRewarded, bool isPrimaryScore);
  KeyBehaviour* GetUsableKey() const;
  void ResetGame();
  void FillRandom();
  bool ExtraKeysGranted() const { return _x3KeysAreUsed; }

 protected:
  void OnJustBeforeMicroGameActivated() override;
  void OnJustAfterMicroGameActivated() override;
  void OnJustBeforeMicroGameDeActivated() override;
  void OnJustAfterMicroGameDeActivated() override {}
  void HandleRewardedButtonEvent() override;
  void HandleMoneyButtonEvent() override {}
  void HandleNoThanksButtonEvent() override {}
  void DoOnRewardedAdWatched() override;
  void DoOnBoughtWithMoney() override {}
  void DoOnNoThanksClicked() override;

 private:
  // The more-keys offer and the leave button, shown once the keys are used up.
  void ShowButtons(bool show);

  bool _x3KeysAreUsed = false;
  bool _leaving = false;
  engine::ScopedConnections _roomConnections;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
