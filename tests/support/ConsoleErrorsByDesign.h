#pragma once
// The errors the tester console logs by design when a tester (or the random player) runs its
// commands: the fake crash, a debug overlay asked for while the same one is up, and a command's
// input that does not parse.
#include <string_view>

namespace testsupport {

inline constexpr std::string_view kConsoleErrorsByDesign[] = {"[IGNORE] CRASHLYTICS FAKE EXCEPTION",
                                                              "OverlayDrawer already exists: ",
                                                              ": cannot read \""};

inline bool IsConsoleErrorByDesign(std::string_view message) {
  for (auto text : kConsoleErrorsByDesign)
    if (message.find(text) != std::string_view::npos) return true;
  return false;
}

}  // namespace testsupport
