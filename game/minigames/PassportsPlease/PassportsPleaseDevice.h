#pragma once
// What the passport and the tablet share, mirror images of each other: their entries, the
// locking between the two devices (an opened entry leaves only its own type enabled on both;
// a hidden one frees them all), the first connection's tutorial step and the stamps' call.
// From a stamp to the next customer both devices are frozen: every entry refuses touches.
#include <vector>

#include "game/minigames/PassportsPlease/PassportsPleaseInteractableHint.h"
#include "game/minigames/PassportsPlease/PassportsPleaseTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

class PassportsPleaseDevice : public engine::Behaviour {
 public:
  using Hint = PassportsPleaseInteractableHint;

  engine::OwnedEvent<PassportsPleaseDevice> ShowStamps;
  bool IsTutorialDone = false;

  virtual const std::vector<engine::Ref<Hint>>& Hints() const = 0;
  virtual PassportsPleaseDevice* OtherDevice() const = 0;

  // The first entry of the type; null, with a content error, when the device has none.
  Hint* HintOf(PassportsPleaseScripts::HintType type) const;
  // Every entry of this device takes touches again (unless frozen).
  void EnableAll();
  // Freezes or thaws both devices; frozen, every entry is disabled and nothing frees them.
  void SetFrozen(bool frozen);
  bool Frozen() const { return _frozen; }

 protected:
  PassportsPleaseDevice() { SetFrameCallbacks(engine::CallbackNone); }

  // The entries' inputs and the device's handlers: the connection for the device's lifetime,
  // the select and the hide in `_locking`, which the passport drops at a stamp.
  void ListenToHints(engine::Animator* tutorial);
  void ListenForLocking();

  virtual void OnHintClicked(PassportsPleaseScripts::HintType type);
  void OnHintHidden();
  void OnConnection();
  void SetTutorialTrigger(const char* trigger);

  engine::Ref<engine::Animator> _tutorialAnimation;
  engine::ScopedConnections _locking;

 private:
  void SetEnabled(Hint* hint, bool on);

  bool _frozen = false;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
