/*
 * Turns button presses and animation events into at most one reported choice per Initialize. Two
 * gates control this: the buttons' enabled state, which holds off presses until the opening has
 * played, and the wiring, which is cut before either choice is raised. The rewarded choice is
 * raised immediately, while no thanks first plays the close animation and is raised at its end.
 */
#include "game/ui/popups/RewardedOptionPopupVariantUI.h"

#include "game/framework/config/GameConfig.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/ui/overlays/FeedbackUI.h"
#include "game/framework/sdk/AnalyticsOptions.h"
#include "sdk/core/QuillopSDK.h"

namespace MiniGameSystem::UI::Popups {

using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::SdkDictionary;

void RewardedOptionPopupVariantUI::Initialize() {
  Wire(true);
  SetButtons(false);
  // Zero means no answer yet and 1 means no thanks; the rewarded choice leaves it at 0 and relies
  // on the wiring being cut.
  _selectedOption = 0;
  if (_animator) _animator->SetTrigger(Config::GameConfig::UseDelayForFail() ? "WithDelay" : "WithoutDelay");
}

void RewardedOptionPopupVariantUI::Wire(bool on) {
  // The flag pairs each adding of listeners with one removal, so repeated calls neither double the
  // listeners nor remove them twice.
  if (on == _wired) return;
  _wired = on;
  if (on) {
    if (_retryButton) _retryButton->onClick.AddListener<&RewardedOptionPopupVariantUI::OnRewardedPressed>(this);
    if (_noThanksButton) _noThanksButton->onClick.AddListener<&RewardedOptionPopupVariantUI::OnNoThanksPressed>(this);
    if (_animEventTriggerDetector)
      _animEvents += _animEventTriggerDetector->AnimEventOccured.Subscribe<&RewardedOptionPopupVariantUI::OnAnimEvent>(this);
  } else {
    if (_retryButton) _retryButton->onClick.RemoveListener<&RewardedOptionPopupVariantUI::OnRewardedPressed>(this);
    if (_noThanksButton)
      _noThanksButton->onClick.RemoveListener<&RewardedOptionPopupVariantUI::OnNoThanksPressed>(this);
    _animEvents.DisconnectAll();
  }
}

void RewardedOptionPopupVariantUI::SetButtons(bool on) {
  if (_retryButton) _retryButton->SetEnabled(on);
  if (_noThanksButton) _noThanksButton->SetEnabled(on);
}

void RewardedOptionPopupVariantUI::OnAnimEvent(const std::string& name) {
  if (name == "OnEnableFinished") {
    SetButtons(true);
  } else if (name == "CountdownEnded") {
    // The countdown's end takes the same path as a press, including its analytics event.
    OnNoThanksPressed();
  } else if (name == "OnDisableFinished") {
    Wire(false);
    // Reaching the end of the close animation while still wired and without no thanks chosen means
    // nobody decided, so only an error is logged.
    if (_selectedOption == 1)
      NoThanksButtonClicked.Raise();
    else
      engine::Debug::LogError(NoDecisionError);
  }
}

void RewardedOptionPopupVariantUI::OnRewardedPressed() {
  if (!_retryButton || !_retryButton->enabled()) return;
  // With no video ready the buttons and wiring stay on, so the player can try again or decline.
  if (!QuillopSDK::IsRewardedAdReady()) {
    Overlays::FeedbackUI::ShowFeedBackText(Overlays::FeedbackUI::NoVideoText);
    return;
  }
  SetButtons(false);
  SendRewButtonEvent();
  // Cut before the raise, so handlers that close the popup meet a variant that no longer listens,
  // and a later countdown end is ignored.
  Wire(false);
  RetryButtonClicked.Raise();
}

void RewardedOptionPopupVariantUI::OnNoThanksPressed() {
  // One answer per question: after a choice the countdown's end changes nothing.
  if (_selectedOption != 0 || !_wired) return;
  SetButtons(false);
  SendNoThanksButtonEvent();
  _selectedOption = 1;
  if (_animator) _animator->SetTrigger("Close");
}

void RewardedOptionPopupVariantUI::SendButtonEvent(const char* name) {
  SdkDictionary data = SdkDictionary::object();
  auto* host = Managers::GameManager::MiniGameSystemManager();
  // Without a host the duration is reported as 0, and the event is still sent.
  data["m_LevelDuration"] = host ? host->GetGameplayTime(true, false) : 0.0f;
  QuillopSDK::SendAnalyticEvent(name, data, WithGameProgress());
}

void RewardedOptionPopupVariantUI::SendRewButtonEvent() { SendButtonEvent("UI_Button_SecondChance"); }
void RewardedOptionPopupVariantUI::SendNoThanksButtonEvent() { SendButtonEvent("UI_Button_SecondC_NoThanks"); }

// Does nothing if a choice has already cut the wiring.
void RewardedOptionPopupVariantUI::OnDestroy() { Wire(false); }

}  // namespace MiniGameSystem::UI::Popups
