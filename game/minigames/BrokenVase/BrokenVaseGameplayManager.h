#pragma once
// The row of vases in play order. A finished vase brings the original picture in and the Real
// and Fake buttons up; the call stops the spin and takes both buttons away (one answer per
// vase: both are unregistered until the next vase is finished), then:
//   Fake on a fake vase: +80, Failure haptic, the vase breaks, the finish 2 s later, next vase;
//   Fake on a real vase: -80, the second-chance popup 0.5 s later, the row stops;
//   Real on a fake vase: the vase breaks, -80, the popup 2 s later, next vase;
//   Real on a real vase: next vase, or, when the row ends on it (a content error), as the
//   right Fake call on the last vase does, without a break.
// The next vase: the current one leaves to x = -10 and the next one's parent comes in to x = 0.
#include <vector>

#include "game/minigames/BrokenVase/BrokenVaseButton.h"
#include "game/minigames/BrokenVase/OriginalPictureBehaviour.h"
#include "game/minigames/BrokenVase/VaseBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts {

class BrokenVaseGameplayManager : public engine::Behaviour {
 public:
  static constexpr int CallScore = 80;
  static constexpr float FinishAfterBreakSeconds = 2;
  static constexpr float FinishDelay = 0.01f;
  static constexpr float PopupAfterFakeCallSeconds = 0.5f;
  static constexpr float PopupAfterBreakSeconds = 2;
  static constexpr float PictureChangeSeconds = 1;
  static constexpr float LeaveX = -10;
  static constexpr float LeaveSeconds = 0.5f;
  static constexpr float ComeInSeconds = 0.25f;

  BrokenVaseGameplayManager() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<VaseBehaviour>> _vaseList;
  engine::Ref<BrokenVaseButton> _realButton;
  engine::Ref<BrokenVaseButton> _fakeButton;
  engine::Ref<OriginalPictureBehaviour> _pictureBehaviour;
  int _index = 0;

  // The vase at _index; null, with a content error, when the row has none there.
  VaseBehaviour* _currentVase() const;

  void OnVaseCompleted();
  void OnClick(Originality answer);
  void Iterate();

  void Start() override;

 private:
  void ForBothButtons(void (BrokenVaseButton::*operation)());
  // Breaks a fake vase; one without its breakable body is left whole, with a content error.
  void Break(VaseBehaviour& vase) const;
  void ExitAndIterate();
  // The free-standing calls of a decision, on the mini-game's root.
  static void FinishLater();
  static void OpenPopupLater(float seconds);

  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts
