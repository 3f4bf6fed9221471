#pragma once
// The auction on the template's root: the one mini-game that meets the SDK facade itself. It
// sends its buttons' analytics events, asks for its own rewarded video at the rewarded button
// and hears that video's result: each watched one earns 1000. The level cannot be lost; it is
// won when the last item is sold, and when that sale went through the rewarded button the
// finish waits for the video's result.
#include <string>

#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/AuctionSale/DecisionType.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

class AuctionButton;
class AuctionSaleGameplayManager;

class AuctionSaleMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr const char* RewardedPlacement = "AuctionSale_LastOffer_Accept";
  static constexpr int WatchedScore = 1000;
  static constexpr float FinishDelay = 1.5f;

  // The live game; empty once it is gone.
  static AuctionSaleMinigameManager* Instance() { return _instance.Get(); }

  bool _hideRestartButton = false;
  bool _hasOwnKeyCollectionImplementation = false;
  bool _hasOwnRestartSystem = false;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<AuctionButton> AuctionRewardedButton;
  engine::Ref<AuctionSaleGameplayManager> _gameplayManager;

  engine::Camera* MiniGameCamera() const override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _canvas.Get(); }
  // The game never opens the second-chance popup; with a fail screen the host connects the
  // rewarded results to it, which is how it hears its own video.
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return _hideRestartButton; }
  bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }
  bool HasOwnRestartSystem() const override { return _hasOwnRestartSystem; }
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override {}
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}
  void OnRewardedAdWatched(const com::quillop::sdk::RewardedResult& result) override;
  void OnDestroy() override;

  // The rewarded button's first handler: it shrinks and the video is asked for.
  void RewardedButton(DecisionType decision);
  // The decision's analytics event; a position outside the names sends nothing.
  void ButtonEventHandler(DecisionType decision, int offerIndex, int itemIndex);
  // Unbound: no code or content calls it.
  void StageCompletedEvent(bool success) { StageCompleted(success); }
  // The last item went through the rewarded button: the finish comes with the video's result
  // (at once when the result is already in).
  void FinishAfterVideo();

  // The analytics name of a decision at an offer of an item; empty outside the names.
  static std::string EventNameOf(DecisionType decision, int offerIndex, int itemIndex);
  const std::string& EventName() const { return _eventName; }
  int RewardedWatched() const { return _rewardedWatched; }

 private:
  void FinishNow();

  static inline engine::Ref<AuctionSaleMinigameManager> _instance;
  int _rewardedWatched = 0;
  std::string _eventName;
  bool _videoPending = false;
  bool _finishAtVideoResult = false;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
