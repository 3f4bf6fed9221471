#pragma once
// The katana test on the template's root: starts the gameplay on the level the index
// chooses, and turns the end of play into +80 and, a second later, the finish, or -80 and,
// 0.75 s later, the second-chance popup.
#include "game/minigames/VerdictMinigame.h"

namespace MiniGames::FakeKatana {

class FakeKatana_Gameplay;

class FakeKatana_Minigame : public VerdictMinigame<FakeKatana_Minigame, FakeKatana_Gameplay> {
 public:
  static constexpr VerdictEnding Ending{80, 1, 0.75f, 0.1f};

  FakeKatana_Minigame() : VerdictMinigame("FakeKatana", Ending) {}
};

}  // namespace MiniGames::FakeKatana
