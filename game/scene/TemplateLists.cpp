/*
 * Gives the asset system what it needs to turn a game kind into a screen: builder functions
 * registered under string addresses, and two data lists that name an address for each kind. Both
 * sides take their addresses from the same two functions, so a list entry and a registered builder
 * meet only through equal strings. The lists run over the whole range of kinds, built or not,
 * while builders are registered just for the kinds that have one. Registration has to run before a
 * list or template is requested by address.
 */
#include "game/scene/TemplateLists.h"

#include <memory>

#include "game/framework/managers/MiniGamesTemplateList.h"
#include "game/minigames/MiniGames.h"
#include "game/microgames/Chestroom/ChestroomTemplate.h"
#include "game/microgames/ChestroomKeySystem/ChestroomKeySystemTemplate.h"
#include "game/microgames/CustomizableCharacter/CustomizableCharacterPopupTemplate.h"
#include "game/microgames/MicroGamesTemplateList.h"
#include "game/microgames/ProgressionSystem/ProgressionSystemTemplate.h"
#include "game/microgames/RewardedObjectPopup/RewardedObjectPopupTemplate.h"
#include "game/microgames/Spinner/SpinnerTemplate.h"
#include "game/microgames/Toolset/ToolsetTemplate.h"
#include "game/ui/keyboard/KeyboardTemplate.h"
#include "platform/engine/Assets.h"

namespace MiniGameSystem::Scene {

using GameMechBehaviours::MicroGames::MicroGamesTemplateList;
using GameMechBehaviours::MicroGames::MicroGameTypes;

// The kind's ToString name is part of the key, so renaming a kind there moves its template and its
// list entry together. The std::string wrap is what makes the + a string concatenation.
std::string TemplateLists::MiniGameAddress(GameData::MiniGameTypes type) {
  return "MiniGames/" + std::string(GameData::ToString(type));
}

// Has its own prefix, so a micro-game and a mini-game with the same name still get different
// addresses.
std::string TemplateLists::MicroGameAddress(MicroGameTypes type) {
  return std::string("MicroGames/") + std::string(GameMechBehaviours::MicroGames::ToString(type));
}

void TemplateLists::Register() {
  // The address comes from the module's own Kind, not from its position, so the order of the
  // modules doesn't matter here.
  for (const auto& module : ::MiniGames::AllMiniGames()) module.RegisterTemplate(MiniGameAddress(module.Kind));

  auto miniGames = std::make_shared<Managers::MiniGamesTemplateList>();
  // Entries are pushed in rising enum value, so the index equals the kind: the kind with value 3
  // sits at index 3. Skipping a kind without a template would shift the ones after it.
  for (int t = 0; t < GameData::MiniGameTypesCount; ++t)
    miniGames->MiniGameTemplates.push_back({MiniGameAddress(static_cast<GameData::MiniGameTypes>(t))});
  engine::Assets::RegisterData<Managers::MiniGamesTemplateList>(MiniGameListAddress, miniGames);

  // The built micro-games; every other kind stays unregistered and counts as finished at once.
  engine::Assets::RegisterTemplate(MicroGameAddress(MicroGameTypes::Spinner),
                                   &GameMechBehaviours::MicroGames::Spinner::BuildSpinnerTemplate);
  engine::Assets::RegisterTemplate(MicroGameAddress(MicroGameTypes::Chestroom), &GameMechBehaviours::MicroGames::BuildChestroomTemplate);
  engine::Assets::RegisterTemplate(MicroGameAddress(MicroGameTypes::ChestroomKeySystem),
                                   &GameMechBehaviours::MicroGames::BuildChestroomKeySystemTemplate);
  {
    namespace M = GameMechBehaviours::MicroGames;
    // The RW and WithMoney kinds of the character popup share one builder, and so do those of the
    // item popup further down. The builder gets no kind from here, so a change to it affects both
    // addresses.
    engine::Assets::RegisterTemplate(MicroGameAddress(MicroGameTypes::RewardedObjectPopupCharacterRW),
                                     &M::BuildRewardedObjectPopupCharacterTemplate);
    engine::Assets::RegisterTemplate(MicroGameAddress(MicroGameTypes::MysteryBox), &M::BuildMysteryBoxTemplate);
    engine::Assets::RegisterTemplate(MicroGameAddress(MicroGameTypes::RewardedObjectPopupItemWithMoney),
                                     &M::BuildRewardedObjectPopupItemTemplate);
    engine::Assets::RegisterTemplate(MicroGameAddress(MicroGameTypes::RewardedObjectPopupCharacterWithMoney),
                                     &M::BuildRewardedObjectPopupCharacterTemplate);
    engine::Assets::RegisterTemplate(MicroGameAddress(MicroGameTypes::RewardedObjectPopupItemRW),
                                     &M::BuildRewardedObjectPopupItemTemplate);
    engine::Assets::RegisterTemplate(MicroGameAddress(MicroGameTypes::Toolset), &M::BuildToolsetTemplate);
    engine::Assets::RegisterTemplate(MicroGameAddress(MicroGameTypes::ProgressionSystem), &M::BuildProgressionSystemTemplate);
    // Again one builder under two addresses, for the RW and the WithMoney kind.
    engine::Assets::RegisterTemplate(MicroGameAddress(MicroGameTypes::CustomizableCharacterPopupRW),
                                     &M::BuildCustomizableCharacterPopupTemplate);
    engine::Assets::RegisterTemplate(MicroGameAddress(MicroGameTypes::CustomizableCharacterPopupWithMoney),
                                     &M::BuildCustomizableCharacterPopupTemplate);
  }

  auto microGames = std::make_shared<MicroGamesTemplateList>();
  // Same rule as for the mini-games: the index is the enum value, with unregistered kinds keeping
  // their place.
  for (int t = 0; t < MicroGameTypesCount; ++t)
    microGames->MicroGameTemplates.push_back({MicroGameAddress(static_cast<MicroGameTypes>(t))});
  engine::Assets::RegisterData<MicroGamesTemplateList>(MicroGameListAddress, microGames);

  // For authored screens that include it; no screen of the game opens it.
  UI::KeyboardUI::KeyboardTemplate::Register();
}

}  // namespace MiniGameSystem::Scene
