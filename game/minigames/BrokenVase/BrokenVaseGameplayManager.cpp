/*
 * Runs the row from one finished vase to the next. A vase's completion event brings up the picture
 * and both buttons; a click then disarms them, scores the answer and ends the level, opens the
 * popup or moves on through Iterate. _index is the position in the row that these steps share.
 * Delayed finishes and popups hang on the mini-game's root object and test it again before they
 * act.
 */
#include "game/minigames/BrokenVase/BrokenVaseGameplayManager.h"

#include <string>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/BrokenVase/BrokenVaseMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {

void ContentError(const std::string& text) { engine::Debug::LogError("BrokenVase content: " + text); }

}  // namespace

void BrokenVaseGameplayManager::Start() {
  for (const auto& vase : _vaseList)
    if (vase) _connections += vase->OnCompleted.Subscribe<&BrokenVaseGameplayManager::OnVaseCompleted>(this);
  if (_realButton) _connections += _realButton->OnClick.Subscribe<&BrokenVaseGameplayManager::OnClick>(this);
  if (_fakeButton) _connections += _fakeButton->OnClick.Subscribe<&BrokenVaseGameplayManager::OnClick>(this);
  // The last vase is read only in the branch below, because back() needs a row that is not empty.
  if (_vaseList.empty()) {
    ContentError("the row has no vase");
  } else if (const auto& last = _vaseList.back(); last && !last->Fake) {
    ContentError("the row ends with a real vase; calling it real ends the level as a right call");
  }
}

VaseBehaviour* BrokenVaseGameplayManager::_currentVase() const {
  const auto count = static_cast<int>(_vaseList.size());
  VaseBehaviour* vase = _index >= 0 && _index < count ? _vaseList[static_cast<std::size_t>(_index)].Get() : nullptr;
  if (!vase) ContentError("the row has no vase " + std::to_string(_index) + " among its " + std::to_string(count));
  return vase;
}

// Takes a pointer to a button method, so that both buttons get the same treatment in one line; a
// missing button is skipped.
void BrokenVaseGameplayManager::ForBothButtons(void (BrokenVaseButton::*operation)()) {
  for (auto* button : {_realButton.Get(), _fakeButton.Get()})
    if (button) (button->*operation)();
}

void BrokenVaseGameplayManager::OnVaseCompleted() {
  if (_pictureBehaviour) _pictureBehaviour->Enter();
  ForBothButtons(&BrokenVaseButton::Activate);
  ForBothButtons(&BrokenVaseButton::Register);
}

void BrokenVaseGameplayManager::Break(VaseBehaviour& vase) const {
  if (!vase.FakeVase) {
    ContentError("fake vase " + std::to_string(_index) + " has no breakable body; it is not broken");
    return;
  }
  vase.FakeVase->Break();
}

void BrokenVaseGameplayManager::ExitAndIterate() {
  if (_pictureBehaviour) _pictureBehaviour->Exit();
  Iterate();
}

void BrokenVaseGameplayManager::FinishLater() {
  auto* game = BrokenVaseMinigameManager::Instance.Get();
  if (!game) return;
  // The game may be gone when the delay ends, so the call tests this reference instead of keeping
  // the bare pointer.
  engine::Ref<BrokenVaseMinigameManager> live(game);
  engine::Tween::DelayedCall(game->gameObject(), FinishAfterBreakSeconds, [live] {
    if (live) live->FinishMiniGame(true, FinishDelay);
  });
}

void BrokenVaseGameplayManager::OpenPopupLater(float seconds) {
  auto* game = BrokenVaseMinigameManager::Instance.Get();
  if (!game) return;
  engine::Ref<BrokenVaseMinigameManager> live(game);
  engine::Tween::DelayedCall(game->gameObject(), seconds, [live] {
    if (live) live->OpenRewardedPopup();
  });
}

void BrokenVaseGameplayManager::OnClick(Originality answer) {
  // One answer per vase: the other button must not answer again while both shrink.
  ForBothButtons(&BrokenVaseButton::Unregister);
  VaseBehaviour* vase = _currentVase();
  // Has to come before Iterate, which puts the leaving move on this same object; a later cancel
  // would stop that too.
  if (vase) engine::Tween::Cancel(vase->gameObject());
  ForBothButtons(&BrokenVaseButton::Deactivate);
  if (!vase) return;
  auto* game = BrokenVaseMinigameManager::Instance.Get();
  // Taken before Iterate can raise _index.
  const bool last = _index >= static_cast<int>(_vaseList.size()) - 1;
  if (answer == Originality::Fake && vase->Fake) {
    if (game) game->GainScore(CallScore, {});
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
    // Break names _index in its error text, so it runs before the index moves on.
    Break(*vase);
    FinishLater();
    ExitAndIterate();
  } else if (answer == Originality::Fake) {
    if (game) game->GainScore(-CallScore, {});
    // Without ExitAndIterate the picture stays in and _index still names this vase, with both
    // buttons unregistered.
    OpenPopupLater(PopupAfterFakeCallSeconds);
  } else if (vase->Fake) {
    Break(*vase);
    OpenPopupLater(PopupAfterBreakSeconds);
    if (game) game->GainScore(-CallScore, {});
    ExitAndIterate();
  } else if (last) {
    // A row that ends with a real vase would leave the level without an end.
    if (game) game->GainScore(CallScore, {});
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
    FinishLater();
    // At the row's end Iterate returns at once, so only the picture's exit takes effect.
    ExitAndIterate();
  } else {
    ExitAndIterate();
  }
}

void BrokenVaseGameplayManager::Iterate() {
  // With two vases, index 0 goes on (0 < 1) and index 1 stops here, so _index stays inside the
  // row.
  if (_index >= static_cast<int>(_vaseList.size()) - 1) return;
  engine::Ref<OriginalPictureBehaviour> picture(_pictureBehaviour.Get());
  // The authored picture clips last 0.5 s, so a change after 1 s falls behind the exit clip.
  engine::Tween::DelayedCall(gameObject(), PictureChangeSeconds, [picture] {
    if (picture) picture->ChangeSprite(false);
  });
  if (VaseBehaviour* leaving = _currentVase()) engine::Tween::MoveX(leaving->gameObject(), LeaveX, LeaveSeconds);
  ++_index;
  VaseBehaviour* next = _currentVase();
  if (!next) return;
  engine::Transform* parent = next->transform()->parent();
  // In the authored row the parent is the slot that holds the vase and its pieces and starts
  // inactive, so the slot is switched on and moved. A vase without a parent is moved itself.
  engine::GameObject* coming = parent ? parent->gameObject() : next->gameObject();
  coming->SetActive(true);
  engine::Tween::MoveX(coming, 0, ComeInSeconds);
}

}  // namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts
