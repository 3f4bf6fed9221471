/*
 * Gathers keys during a mini-game and opens the chest room when enough are held. A popped bubble
 * or an in-game key is sent to the slots, and the room opens on a key count update or, for keys
 * held before, right after activation. Opening the room pauses the mini-game and deactivates this
 * object through callbacks. An ordinary closing goes through CheckKeysAndDo, which may first wait
 * for a flying key or pop the bubble; _keyFlying and _afterLanding carry that wait over to
 * KeyLanded.
 */
#include "game/microgames/ChestroomKeySystem/ChestroomKeySystemMicroGame.h"

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/framework/managers/ScreenCalls.h"
#include "game/framework/managers/UIManager.h"
#include "game/microgames/MicroGameSystemManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using GameData::GameDataManager;
using Managers::GameManager;
using Managers::MiniGameSystemManager;

bool ChestroomKeySystemMicroGame::RoomDue() { return GameDataManager::KeyCount() >= KeysForTheRoom; }

// ---- activation ----

void ChestroomKeySystemMicroGame::OnJustBeforeMicroGameActivated() {
  if (auto* screens = GameManager::UIManager()) {
    if (auto* parent = screens->Floating3DItemOverlayUIsHandlerParent.Get()) {
      transform()->SetParent(parent, false);
      if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) Managers::UIManager::StretchtRectTransform(rect);
    }
  }
  _listeners += MiniGameSystemManager::MiniGameInGameKeyCollected.Subscribe<&ChestroomKeySystemMicroGame::OnMiniGameInGameKeyCollected>(this);
  _listeners += GameDataManager::KeyCountUpdated.Subscribe<&ChestroomKeySystemMicroGame::OnKeyCountUpdated>(this);
  if (auto* bubbles = _keyBubbleOverlayUI.Get()) {
    // Subscribed before the bubbles open, so that a pop is not missed.
    _listeners += bubbles->BubblePopped.Subscribe<&ChestroomKeySystemMicroGame::OnRewardedKeyBubblePopped>(this);
    bubbles->Initialize();
    bubbles->Open();
  }
  if (auto* slots = _keySlots.Get()) {
    slots->Initialize();
    slots->Open();
  }
}

void ChestroomKeySystemMicroGame::OnJustAfterMicroGameActivated() {
  // Keys held from an earlier level (the third one from a level's automatic pop).
  if (RoomDue()) OpenChestroom();
}

// ---- winning a key ----

void ChestroomKeySystemMicroGame::OnRewardedKeyBubblePopped(Floating3DRewardedKeyBubbleUIElement* bubble,
                                                            const Action& onFinished) {
  // Set at the pop, not at the landing, so CheckKeysAndDo no longer asks for an automatic pop once
  // this key is on its way.
  _thisLevelCollected = true;
  _keyFlying = true;
  engine::Ref<ChestroomKeySystemMicroGame> self(this);
  auto done = [self, onFinished] {
    if (self) self->KeyLanded(onFinished);
  };
  // Without slots there is no flight, so the landing runs at once and onFinished is still called.
  if (auto* slots = _keySlots.Get())
    slots->PlaceKey(GameDataManager::KeyCount(), bubble ? bubble->KeyObject() : nullptr, done);
  else
    done();
}

void ChestroomKeySystemMicroGame::KeyLanded(const Action& onFinished) {
  // Cleared before onFinished, so a deactivation started from that call does not take the landed
  // key for a flying one and cancel it.
  _keyFlying = false;
  if (onFinished) onFinished();
  // A tapped key that was still flying when the closing started: won first, then the closing.
  auto afterLanding = std::move(_afterLanding);
  // Emptied before the step runs, because the step may deactivate this object and must not be
  // found and run again.
  _afterLanding = nullptr;
  BubblePopped.Raise();
  if (afterLanding) afterLanding();
}

void ChestroomKeySystemMicroGame::OnMiniGameInGameKeyCollected(const engine::Vector3& screenPosition,
                                                               const engine::Quaternion& rotation) {
  // This key has no landing callback and does not set _keyFlying, so a closing does not wait for
  // it.
  if (auto* slots = _keySlots.Get()) slots->PlaceKey(GameDataManager::KeyCount(), screenPosition, rotation, nullptr);
  BubblePopped.Raise();
}

void ChestroomKeySystemMicroGame::OnKeyCountUpdated() {
  if (IsClosing() || IsDeactivated()) return;
  // Opens on the exact count, where RoomDue also accepts more; a count already above the threshold
  // is handled at activation.
  if (GameDataManager::KeyCount() == KeysForTheRoom) OpenChestroom();
}

// ---- the chest room ----

void ChestroomKeySystemMicroGame::StartTransformSync() {
  // Unscaled time keeps the sync independent of the time scale. SyncTransforms hands moved
  // transforms to the physics, so that raycasts meet colliders at their current positions.
  auto descr = engine::Tween::DelayedCall(gameObject(), engine::Time::fixedDeltaTime(), [] { engine::Physics::SyncTransforms(); })
                   .SetRepeat(0)
                   .SetIgnoreTimeScale(true);
  _transformSyncWrapper = LTweenExtension::GetWrapped(descr, gameObject());
}

void ChestroomKeySystemMicroGame::OpenChestroom() {
  if (_roomOpening || IsClosing() || IsDeactivated()) return;
  auto* micro = GameManager::MicroGameSystemManager();
  if (!micro) return;
  // Set before the request, so another key update during the transition cannot ask for a second
  // room. With no manager the flag stays clear and a later call can try again.
  _roomOpening = true;
  Managers::ScreenCalls::ShowTransition(UI::TransitionParticleTypes::PrimarySetParticles);
  engine::Ref<ChestroomKeySystemMicroGame> self(this);
  micro->OpenMicroGame(
      MiniGame(), MicroGameTypes::Chestroom,
      [self] {
        // The pause comes before the check on self, because the last step resumes the mini-game
        // whether or not this object still exists.
        if (auto* host = GameManager::MiniGameSystemManager()) host->PauseMinigame(true);
        if (!self) return;
        RewardedGameOpening.Raise();
        self->StartTransformSync();
      },
      [self] {
        // Deactivates directly, without CheckKeysAndDo, so making way for the room pops no bubble.
        if (self) self->DeActivateMicroGame(false);
      },
      nullptr,
      // The key collection is gone by now: this step holds nothing of it.
      [] {
        if (auto* host = GameManager::MiniGameSystemManager()) host->ResumeMinigame(true);
      });
}

// ---- closing ----

void ChestroomKeySystemMicroGame::CheckKeysAndDo(Action onChecked) {
  auto* miniGame = MiniGame();
  const bool ownKeys = miniGame && miniGame->HasOwnKeyCollectionImplementation();
  // Tested first: the closing step is parked and KeyLanded runs it after the key has been won.
  if (_keyFlying) {
    _afterLanding = std::move(onChecked);
    return;
  }
  // A bubble the player left alone is popped before closing, unless the mini-game collects keys in
  // its own way or a bubble key was already won here.
  if (!ownKeys && !_thisLevelCollected && _keyBubbleOverlayUI) {
    _keyBubbleOverlayUI->PopIfNotPopped(std::move(onChecked));
    return;
  }
  if (onChecked) onChecked();
}

void ChestroomKeySystemMicroGame::_HandleMicroGameClosing(bool) {
  engine::Ref<ChestroomKeySystemMicroGame> self(this);
  CheckKeysAndDo([self] {
    if (!self) return;
    self->_transformSyncWrapper.Cancel(false);
    self->DeActivateMicroGame(false);
  });
}

void ChestroomKeySystemMicroGame::ForceMicroGameClosing(bool rewardedWatched) {
  // Starts the closing if none is under way. If that finished at once, the next check returns;
  // otherwise the bubble and the flights it may be waiting for are sped up.
  if (!IsClosing()) HandleMicroGameClosing(rewardedWatched);
  if (IsDeactivated()) return;
  if (auto* bubbles = _keyBubbleOverlayUI.Get()) bubbles->SpeedUpForForceClose();
  if (auto* slots = _keySlots.Get()) slots->SpeedUpForForceClose(GameDataManager::KeyCount());
}

void ChestroomKeySystemMicroGame::OnJustBeforeMicroGameDeActivated() {
  _listeners.DisconnectAll();
  // Deactivated while a key flies (a restart's dismissal): that key is not won.
  if (_keyFlying) {
    _keyFlying = false;
    // The parked closing step is dropped, as the deactivation it would ask for is already
    // happening.
    _afterLanding = nullptr;
    if (auto* slots = _keySlots.Get()) slots->CancelFlights();
  }
  if (auto* bubbles = _keyBubbleOverlayUI.Get()) bubbles->Close();
  if (auto* slots = _keySlots.Get()) slots->Close();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
