#pragma once
// What the micro-game benches share: an engine run with the log off, and a bare host (no
// scene) that knows every kind's open conditions and the template of one kind.
#include <string>

#include "game/microgames/MicroGameSystemManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace microgamebench {

namespace MicroGames = MiniGameSystem::GameMechBehaviours::MicroGames;

struct Run {
  Run() {
    engine::Debug::SetStderrEnabled(false);
    engine::Engine::Create();
  }
  ~Run() { engine::Engine::Shutdown(); }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  static void Frames(int n) { engine::Engine::Instance().Frames(n); }
};

// The host with the kind's template registered at the address.
inline MicroGames::MicroGameSystemManager* BareHost(MicroGames::MicroGameTypes kind, const std::string& address,
                                                    engine::TemplateFactory build) {
  engine::Assets::RegisterTemplate(address, std::move(build));
  auto* host = engine::GameObject::Create("MicroGameSystemManager")->AddComponent<MicroGames::MicroGameSystemManager>();
  for (int k = 0; k < MicroGames::MicroGameTypesCount; ++k) host->_microGameConditions.emplace_back(static_cast<MicroGames::MicroGameTypes>(k));
  MicroGames::MicroGamesTemplateList list;
  list.MicroGameTemplates.resize(MicroGames::MicroGameTypesCount);
  list.MicroGameTemplates[static_cast<int>(kind)] = {address};
  host->Initialize(list);
  return host;
}

}  // namespace microgamebench
