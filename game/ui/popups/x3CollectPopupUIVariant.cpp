/*
 * Offers the tripled score and closes after a single answer. Initialize reads the score and
 * subscribes to the buttons and the SDK's rewarded result; a click then either shows the video or
 * starts closing. The video's outcome arrives later through the bus, where the credit is given and
 * the close animation begins. FinishClosing runs when that animation ends.
 */
#include "game/ui/popups/x3CollectPopupUIVariant.h"

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/gamedata/SaturatingMath.h"
#include "game/framework/managers/LevelEndParameters.h"
#include "game/ui/overlays/FeedbackUI.h"

namespace MiniGameSystem::UI::Popups {

using com::quillop::sdk::QuillopEvent;
using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::RewardedResult;
using com::quillop::sdk::SdkObjectCallback;

void x3CollectPopupUIVariant::Initialize(const std::any& parameters) {
  ListenToAnimEvents(true);
  if (_x3Button) _x3Button->onClick.AddListener<&x3CollectPopupUIVariant::OnX3Clicked>(this);
  if (_noThanksButton) _noThanksButton->onClick.AddListener<&x3CollectPopupUIVariant::OnNoThanksClicked>(this);
  _score = 0;
  // A missing or short list leaves the score at 0 without a message; only an entry 3 of the wrong
  // type is logged.
  if (const auto* list = std::any_cast<Managers::LevelEndParameters>(&parameters); list && list->size() > 3) {
    if (const auto* score = std::any_cast<int>(&(*list)[3]))
      _score = *score;
    else
      engine::Debug::LogError("x3CollectPopupUIVariant: the end score is not an int; nothing to triple");
  }
  ListenToResult(true);
}

void x3CollectPopupUIVariant::ListenToResult(bool on) {
  // The flag keeps adding and removing in pairs, and the callback is stored because the removal
  // passes the same one that was added.
  if (on == _resultListened) return;
  _resultListened = on;
  if (on) {
    _resultListener = SdkObjectCallback::Of<&x3CollectPopupUIVariant::OnRewardedResultFromBus>(this);
    QuillopSDK::AddListener(QuillopEvent::MediationRVHandle::OnRewardedResulted, _resultListener);
  } else {
    QuillopSDK::RemoveListener(QuillopEvent::MediationRVHandle::OnRewardedResulted, _resultListener);
  }
}

void x3CollectPopupUIVariant::OnX3Clicked() {
  if (!_clickEnabled) return;
  // One lock covers both buttons, so no thanks cannot be pressed while the video is on its way. It
  // is released only when no video was ready.
  _clickEnabled = false;
  if (QuillopSDK::IsRewardedAdReady()) {
    QuillopSDK::ShowRewardedAd(Placement);
    return;
  }
  Overlays::FeedbackUI::ShowFeedBackText(Overlays::FeedbackUI::NoVideoText);
  _clickEnabled = true;
}

void x3CollectPopupUIVariant::OnNoThanksClicked() {
  if (!_clickEnabled) return;
  _clickEnabled = false;
  if (_animator) _animator->SetTrigger("Close");
}

void x3CollectPopupUIVariant::OnRewardedResultFromBus(const std::any& payload) {
  // A payload of another type is ignored.
  if (const auto* result = std::any_cast<RewardedResult>(&payload)) OnRewardedAdWatched(*result);
}

void x3CollectPopupUIVariant::OnRewardedAdWatched(const RewardedResult& result) {
  // The bus also carries results for other placements, which must not pay out here; _closing stops
  // a second result from crediting twice.
  if (result.placement != Placement || _closing) return;
  _closing = true;
  ListenToResult(false);
  // Tripled in 64 bits and then clamped: a score of 1,000,000,000 gives 3,000,000,000, which is
  // above the int maximum of 2,147,483,647.
  if (result.rewarded) GameData::GameDataManager::OnBonusGameScored(GameData::ClampToInt(static_cast<std::int64_t>(_score) * 3));
  if (_animator) _animator->SetTrigger("Close");
}

void x3CollectPopupUIVariant::OnAnimEventOccured(const std::string& name) {
  if (name == "OnDisableFinished") FinishClosing();
}

void x3CollectPopupUIVariant::OnDestroy() {
  LevelEndPopupVariantUI::OnDestroy();
  // After no thanks the bus subscription is still live, so it has to end here before the object
  // goes; after a handled result this does nothing.
  ListenToResult(false);
  if (_x3Button) _x3Button->onClick.RemoveListener<&x3CollectPopupUIVariant::OnX3Clicked>(this);
  if (_noThanksButton) _noThanksButton->onClick.RemoveListener<&x3CollectPopupUIVariant::OnNoThanksClicked>(this);
}

}  // namespace MiniGameSystem::UI::Popups
