#pragma once
// Status of one rewarded item of a mini-game. Selected: in use by its mini-game; Unlock: owned,
// not in use; Lock: not yet owned; None: the answer for an item that does not exist.
namespace MiniGameSystem::GameData {

enum class ItemStatus : int {
  Selected = 0,
  Unlock = 1,
  Lock = 2,
  None = 3,
};

}  // namespace MiniGameSystem::GameData
