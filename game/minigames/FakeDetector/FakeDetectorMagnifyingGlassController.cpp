/*
 * Supplies the magnifying glass's pick-up haptic, stops any continuous haptic on release, and
 * shows the chosen skin through a free function that takes the skin list and the tool's name for
 * its log message.
 */
#include "game/minigames/FakeDetector/FakeDetectorMagnifyingGlassController.h"

#include <string>

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Log.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

using MiniGameSystem::Managers::VibrationManager;

void ShowSelectedSkin(const std::vector<engine::Ref<engine::GameObject>>& skins, const char* tool) {
  const int selected = MiniGameSystem::GameData::GameDataManager::GetSelectedRewardedItem(
      MiniGameSystem::GameData::MiniGameTypes::FakeDetector);
  // Every skin is hidden before the index is checked, so a bad index leaves none visible instead
  // of an outdated one.
  for (const auto& skin : skins)
    if (skin) skin->SetActive(false);
  // The sign is tested before the cast to an unsigned index: with three skins 0 to 2 pass, while
  // -1 and 3 are logged.
  if (selected < 0 || selected >= static_cast<int>(skins.size()) || !skins[static_cast<std::size_t>(selected)]) {
    engine::Debug::LogError(std::string("FakeDetector content: the ") + tool + " has no skin at index " + std::to_string(selected));
    return;
  }
  skins[static_cast<std::size_t>(selected)]->SetActive(true);
}

void FakeDetectorMagnifyingGlassController::SetRewardedStatus() { ShowSelectedSkin(_objects, "magnifying glass"); }

void FakeDetectorMagnifyingGlassController::OnPickUp() { VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact); }

void FakeDetectorMagnifyingGlassController::OnReleaseStart() { VibrationManager::StopContinuousHaptic(); }

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
