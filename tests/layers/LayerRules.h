#pragma once
// The dependency direction of the project's layers, as rules for the include checker:
// engine <- vendor stand-ins <- SDK core <- SDK services; the game on the engine and the SDK
// core; inside the game, the mini-games and micro-games kept in their rooms.
#include <string>
#include <vector>

#include "tests/layers/IncludeChecker.h"

namespace layercheck {

// The folders of the source root whose includes are checked (tests/ and bench/ are not).
const std::vector<std::string>& CheckedFolders();

const std::vector<LayerRule>& ProjectLayerRules();

}  // namespace layercheck
