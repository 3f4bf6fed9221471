#pragma once
// The offer to triple the level's end score for a rewarded video. While the popup is open
// the variant hears the rewarded result: a watched video credits the end score x 3 to the
// player's money and closes the popup; a video not watched closes it.
#include "game/ui/popups/LevelEndPopupVariantUI.h"
#include "platform/engine/ui/Button.h"
#include "sdk/core/QuillopSDK.h"

namespace MiniGameSystem::UI::Popups {

class x3CollectPopupUIVariant : public LevelEndPopupVariantUI {
 public:
  static constexpr const char* Placement = "x3CollectPopup";

  // Authored.
  engine::Ref<engine::Button> _x3Button;
  engine::Ref<engine::Button> _noThanksButton;

  void Initialize(const std::any& parameters) override;
  void OnAnimEventOccured(const std::string& name) override;
  virtual void OnRewardedAdWatched(const com::quillop::sdk::RewardedResult& result);
  void OnDestroy() override;

  int Score() const { return _score; }
  bool ClickEnabled() const { return _clickEnabled; }

 private:
  void OnX3Clicked();
  void OnNoThanksClicked();
  void OnRewardedResultFromBus(const std::any& payload);
  void ListenToResult(bool on);

  bool _clickEnabled = true;
  bool _closing = false;
  int _score = 0;
  bool _resultListened = false;
  com::quillop::sdk::SdkObjectCallback _resultListener;
};

}  // namespace MiniGameSystem::UI::Popups
