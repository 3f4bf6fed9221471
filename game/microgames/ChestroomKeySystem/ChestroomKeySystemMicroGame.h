#pragma once
// The key collection: during a key game's level a key floats in a bubble over the mini-game
// and the row of key slots shows the keys held. A tap wins the key (it flies to its slot and
// is counted on landing); a level that ends without a tap pops the bubble itself and the
// micro-game deactivates when that key has landed. At three keys or more the chest room is
// due: it opens when a key lands and the count reaches 3, and when the key collection opens
// with 3 or more keys held, never while the key collection is closing. The room's opening
// pauses the mini-game, resets the keys, keeps the physics transforms in sync while it is
// open, and its closing resumes the mini-game.
#include <functional>
#include <vector>

#include "game/framework/tween/TweenWrapper.h"
#include "game/microgames/ChestroomKeySystem/Floating3DRewardedKeyBubbleOverlayUI.h"
#include "game/microgames/ChestroomKeySystem/KeySlotsRect3DOverlayUI.h"
#include "game/microgames/MicroGameTemplate.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

// Its buttons and other operations are the template's empty ones.
class ChestroomKeySystemMicroGame : public MicroGameTemplate {
 public:
  using Action = std::function<void()>;
  static constexpr int KeysForTheRoom = 3;

  // The chest room is about to open.
  static inline engine::OwnedEvent<ChestroomKeySystemMicroGame> RewardedGameOpening;
  // A key was won.
  static inline engine::OwnedEvent<ChestroomKeySystemMicroGame> BubblePopped;

  // ---- authored ----
  engine::Ref<Floating3DRewardedKeyBubbleOverlayUI> _keyBubbleOverlayUI;
  engine::Ref<KeySlotsRect3DOverlayUI> _keySlots;

  void OnRewardedKeyBubblePopped(Floating3DRewardedKeyBubbleUIElement* bubble, const Action& onFinished);
  void OnMiniGameInGameKeyCollected(const engine::Vector3& screenPosition, const engine::Quaternion& rotation);
  void OnKeyCountUpdated();
  void OpenChestroom();
  void CheckKeysAndDo(Action onChecked);
  bool IsThisLevelCollected() const { return _thisLevelCollected; }
  bool IsKeyFlying() const { return _keyFlying; }
  bool IsSyncingTransforms() const { return _transformSyncWrapper.HasActiveTween(); }

  void _HandleMicroGameClosing(bool rewardedWatched) override;
  void ForceMicroGameClosing(bool rewardedWatched) override;

 protected:
  void OnJustBeforeMicroGameActivated() override;
  void OnJustAfterMicroGameActivated() override;
  void OnJustBeforeMicroGameDeActivated() override;

 private:
  void KeyLanded(const Action& onFinished);
  void StartTransformSync();
  static bool RoomDue();

  TweenWrapper _transformSyncWrapper;
  bool _thisLevelCollected = false;
  bool _keyFlying = false;
  bool _roomOpening = false;
  // The closing's step, waiting for a flying key to land.
  Action _afterLanding;
  engine::ScopedConnections _listeners;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
