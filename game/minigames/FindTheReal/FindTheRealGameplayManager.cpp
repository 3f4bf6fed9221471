/*
 * Drives a round as a chain in which each step arms the next. The camera intro's end arms the
 * first touch, that touch shows the real box and puts it back, and then the shuffle animator is
 * enabled. The shuffle's end event makes the boxes selectable, and the selected box leads to a win
 * or to the rewarded popup.
 */
#include "game/minigames/FindTheReal/FindTheRealGameplayManager.h"

#include <functional>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FindTheReal/FindTheRealMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts {

using MiniGameSystem::Managers::VibrationManager;

void FindTheRealGameplayManager::Awake() {
  engine::Ref<FindTheRealGameplayManager> self(this);
  engine::AnimationEventHandlers::Register(gameObject(), ShufflingEndEvent, this, std::function<void()>([self] {
                                             if (self) self->OnShufflingEnd();
                                           }));
}

void FindTheRealGameplayManager::Start() {
  if (_cameraAnimationEvent) _cameraAnimationEvent->OnIntroEnd.Subscribe<&FindTheRealGameplayManager::OnIntroEnd>(this);
}

void FindTheRealGameplayManager::OnDestroy() {
  engine::AnimationEventHandlers::Unregister(gameObject(), ShufflingEndEvent, this);
}

// First touches are listened for only from here on, so one made during the intro does not start
// the reveal.
void FindTheRealGameplayManager::OnIntroEnd() {
  if (!_genericInputHandler) return;
  _genericInputHandler->RegisterFirstTouch();
  _genericInputHandler->OnFirstTouch.Subscribe<&FindTheRealGameplayManager::HandleTutorialOnFirstTouch>(this);
}

void FindTheRealGameplayManager::HandleTutorialOnFirstTouch(const MiniGameSystem::Input::PointerData&) {
  VibrationManager::TransientVibration(0.5f, 0.75f);
  if (_genericInputHandler) {
    // Unsubscribing and switching the handler off make the reveal start from a single touch.
    _genericInputHandler->OnFirstTouch.Unsubscribe<&FindTheRealGameplayManager::HandleTutorialOnFirstTouch>(this);
    _genericInputHandler->gameObject()->SetActive(false);
  }
  if (_tutorialObject) _tutorialObject->SetActive(false);
  engine::Ref<FindTheRealGameplayManager> self(this);
  for (auto& box : _boxList) {
    if (!box || !box->IsReal) continue;
    engine::Ref<GiftBoxBehaviour> real(box.Get());
    // The steps are nested callbacks: the box is put back only when taking it out has ended, and
    // the shuffle starts only when it is back. Each callback tests its Ref because the objects may
    // be gone by then.
    box->TakeOut([self, real] {
      if (!real) return;
      real->PutBack([self] {
        if (self && self->_shuffleAnimator) self->_shuffleAnimator->SetEnabled(true);
      });
    });
  }
}

// Boxes get their listener only now, so a selection made during the reveal or the shuffle has no
// effect here.
void FindTheRealGameplayManager::OnShufflingEnd() {
  for (auto& box : _boxList)
    if (box) box->OnSelected.Subscribe<&FindTheRealGameplayManager::OnBoxSelected>(this);
}

void FindTheRealGameplayManager::UnregisterBoxes() {
  for (auto& box : _boxList)
    if (box) box->OnSelected.Unsubscribe<&FindTheRealGameplayManager::OnBoxSelected>(this);
}

void FindTheRealGameplayManager::OnBoxSelected(GiftBoxBehaviour* box) {
  // All boxes stop listening before anything else happens, so only one selection counts; a second
  // box chosen during the delay is ignored.
  UnregisterBoxes();
  if (!box) return;
  box->TakeOut(nullptr);
  if (box->IsReal) {
    if (_customerAnimator) _customerAnimator->SetTrigger("Clap");
    // The manager is looked up when the delay ends, not captured now, so nothing happens if it has
    // gone by then.
    engine::Tween::DelayedCall(gameObject(), FinishAfter, [] {
      if (auto* game = FindTheRealMinigameManager::Instance.Get()) game->FinishMiniGame(true, FinishDelay);
    });
    return;
  }
  auto* game = FindTheRealMinigameManager::Instance.Get();
  // The delay is tied to the mini-game manager's object when there is one, and to this object
  // otherwise.
  engine::Tween::DelayedCall(game ? game->gameObject() : gameObject(), SecondChanceAfter, [] {
    if (auto* live = FindTheRealMinigameManager::Instance.Get()) live->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts
