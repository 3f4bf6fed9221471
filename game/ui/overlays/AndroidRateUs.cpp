/*
 * Runs the question from opening to closing. Wire attaches the listeners before the overlay opens,
 * OnAfterOpen starts accepting answers, and an answer only triggers the close animation. The
 * overlay itself closes when that animation reports its end, so both the animator and the event
 * detector are needed for an answer to close it.
 */
#include "game/ui/overlays/AndroidRateUs.h"

#include "game/framework/managers/ScreenCalls.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "sdk/core/QuillopSDK.h"

namespace MiniGameSystem::UI::Overlays {

int AndroidRateUs::AttemptCount() { return engine::SettingsStore::GetInt(AttemptCountKey, 0); }
void AndroidRateUs::SetAttemptCount(int value) { engine::SettingsStore::SetInt(AttemptCountKey, value); }
int AndroidRateUs::ShowCount() { return engine::SettingsStore::GetInt(ShowCountKey, 0); }
void AndroidRateUs::SetShowCount(int value) { engine::SettingsStore::SetInt(ShowCountKey, value); }

void AndroidRateUs::Wire(bool on) {
  // Makes repeated calls harmless: listeners are never added twice, and OnDestroy may unwire after
  // a normal close.
  if (on == _wired) return;
  _wired = on;
  if (on) {
    if (_rateButton) _rateButton->onClick.AddListener<&AndroidRateUs::OnRate>(this);
    if (_noThanksButton) _noThanksButton->onClick.AddListener<&AndroidRateUs::OnNoThanks>(this);
    if (_animEventTriggerDetector)
      _animEvents += _animEventTriggerDetector->AnimEventOccured.Subscribe<&AndroidRateUs::OnAnimEvent>(this);
  } else {
    if (_rateButton) _rateButton->onClick.RemoveListener<&AndroidRateUs::OnRate>(this);
    if (_noThanksButton) _noThanksButton->onClick.RemoveListener<&AndroidRateUs::OnNoThanks>(this);
    _animEvents.DisconnectAll();
  }
}

void AndroidRateUs::OnBeforeOpen(const std::any&) { Wire(true); }

void AndroidRateUs::OnAfterOpen(const std::any&) {
  _enabled = true;
  if (_animator) _animator->SetTrigger("Open");
}

void AndroidRateUs::OnBeforeClose() { Wire(false); }

void AndroidRateUs::OnRate() {
  if (!_enabled) return;
  // Cleared before the rating flow starts, so a second press during the close animation cannot
  // start it again.
  _enabled = false;
  com::quillop::sdk::QuillopSDK::ShowRateUs();
  engine::SettingsStore::SetInt(RatedKey, 1);
  if (_animator) _animator->SetTrigger("Close");
}

void AndroidRateUs::OnNoThanks() {
  if (!_enabled) return;
  _enabled = false;
  if (_animator) _animator->SetTrigger("Close");
}

void AndroidRateUs::OnAnimEvent(const std::string& name) {
  // The event's clip is not checked, so an opening animation that raised "Finished" would close
  // the overlay too.
  if (name == "Finished") Managers::ScreenCalls::CloseOverlay(OverlayTypes::AndroidRateUsOverlayUI);
}

}  // namespace MiniGameSystem::UI::Overlays
