#pragma once
// The level-end parameters that the mini-game host builds and the level chain passes on: five
// elements, [0] success (bool), [1] always false (bool), [2] the mini-game's attribute
// increments (a plain AttributeLevels value), [3] its end-game score (int), [4] its score
// feedback kinds (FeedbackTypeList). Readers check each element's type.
#include <any>
#include <vector>

namespace MiniGameSystem::Managers {

using LevelEndParameters = std::vector<std::any>;

}  // namespace MiniGameSystem::Managers
