#pragma once
// The authored template of the ring detector: the character holding out its hand, the
// detector rig over the hand, the Real and Fake buttons, and three levels of fake rings (a
// right Fake answer wins) with three to five points each.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

constexpr const char* ProposalTemplateAddress = "MiniGames/Proposal";
constexpr int ProposalLevelCount = 3;

engine::GameObject* BuildProposalTemplate(engine::Transform* parent);
void RegisterProposalTemplate(const std::string& address = ProposalTemplateAddress);
MiniGameModule ProposalModule();

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
