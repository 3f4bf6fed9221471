#pragma once
// The errors the whole game logs by design in a normal run: the no-touch controller waking,
// the two lines of every level whose mini-game is not built, a micro-game named whose kind is
// not built, the haptics the devices lack, and a level start reported again after a restart
// without an end.
#include <string_view>

namespace testsupport {

inline bool IsGameErrorByDesign(std::string_view message) {
  constexpr std::string_view texts[] = {"NoTouchInterstitialController active!", "Continuous haptics are not supported",
                                        "Address of minigame is not valid", "NO COMPATIBLE MINI GAME, ABORTING!!",
                                        "Address of micro game is not valid",
                                        "FPS_TRACK_ALREADY_RUNNING!"};
  for (auto text : texts)
    if (message.find(text) != std::string_view::npos) return true;
  return false;
}

}  // namespace testsupport
