#pragma once
// The authored template of the border check: the desk seen from the officer's side (camera,
// canvas with the tutorial hand) and three level templates, each with its customers in
// serving order, the passport, the tablet and the two stamps on their carrier.
#include <string>
#include <vector>

#include "game/minigames/MiniGameModule.h"
#include "game/minigames/PassportsPlease/PassportsPleaseTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

constexpr const char* PassportsPleaseTemplateAddress = "MiniGames/PassportsPlease";

// One customer as its level sheet writes it: the record and the rows that matter.
struct CustomerSheet {
  std::string name;
  std::string birthYear;
  std::string city;
  std::vector<CustomerInfoRow> rows;
};

struct PassportsPleaseLevelSheet {
  std::string name;
  std::vector<CustomerSheet> customers;
};

// The authored levels, in level-index order.
const std::vector<PassportsPleaseLevelSheet>& PassportsPleaseLevels();

engine::GameObject* BuildPassportsPleaseLevel(engine::Transform* parent, const PassportsPleaseLevelSheet& sheet);
// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildPassportsPleaseTemplate(engine::Transform* parent,
                                                 const std::vector<PassportsPleaseLevelSheet>& levels = PassportsPleaseLevels());
void RegisterPassportsPleaseTemplate(const std::string& address = PassportsPleaseTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule PassportsPleaseModule();

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
