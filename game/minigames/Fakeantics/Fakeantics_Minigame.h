#pragma once
// The antique check on the template's root: starts the gameplay on the level the index
// chooses with the selected rewarded tool, and turns the answer into +80 and, a second later,
// the finish, or -80 and, 0.75 s later, the second-chance popup.
#include "game/minigames/VerdictMinigame.h"

namespace MiniGames::Fakeantics {

class Fakeantics_Gameplay;

class Fakeantics_Minigame : public VerdictMinigame<Fakeantics_Minigame, Fakeantics_Gameplay> {
 public:
  static constexpr VerdictEnding Ending{80, 1, 0.75f, 0.1f};

  Fakeantics_Minigame() : VerdictMinigame("Fakeantics", Ending) {}

 protected:
  // With the selected rewarded tool.
  void StartGameplay(Fakeantics_Gameplay& gameplay, int levelIndex) override;
};

}  // namespace MiniGames::Fakeantics
