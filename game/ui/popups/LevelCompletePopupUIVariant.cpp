/*
 * Extends the plain variant's opening with a transition on success and the level number.
 */
#include "game/ui/popups/LevelCompletePopupUIVariant.h"

#include <string>

#include "game/framework/gamedata/SaturatingMath.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/ScreenCalls.h"

namespace MiniGameSystem::UI::Popups {

void LevelCompletePopupUIVariant::Initialize(const std::any& parameters) {
  LevelEndPopupVariantUI::Initialize(parameters);
  if (Success(parameters)) Managers::ScreenCalls::ShowTransition(TransitionParticleTypes::PrimarySetParticles);
  // Appends to the authored text, so it counts on a fresh instance: "Level" becomes "Level 1" at
  // index 0, and a second call would append again.
  if (_levelText)
    _levelText->text += " " + std::to_string(GameData::SaturatingAdd(Managers::LevelManager::Session.CurrentLevelIndex(), 1));
}

}  // namespace MiniGameSystem::UI::Popups
