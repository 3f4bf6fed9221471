// The floating items and the chest room: one frame with both money bubbles and the key bubble
// floating, and one chest room from its opening to its leaving on a bare host (the load's
// frame and the destruction's frame included; three chests opened with the keys, no other
// frames).
#include <benchmark/benchmark.h>

#include "bench/MicroGameBench.h"
#include "game/framework/ui/overlays/Floating3DItemOverlayUIsHandler.h"
#include "game/microgames/Chestroom/ChestroomMicroGame.h"
#include "game/microgames/Chestroom/ChestroomTemplate.h"
#include "game/microgames/ChestroomKeySystem/ChestroomKeySystemMicroGame.h"
#include "game/microgames/ChestroomKeySystem/ChestroomKeySystemTemplate.h"
#include "game/microgames/MicroGameSystemManager.h"
#include "game/ui/overlays/Floating3DRewardedMoneyBubbleOverlayUI.h"
#include "game/ui/overlays/FloatingItemsAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace {

namespace MicroGames = MiniGameSystem::GameMechBehaviours::MicroGames;
namespace Overlays = MiniGameSystem::UI::Overlays;

using microgamebench::Run;

// Timing covers only the frames in the last loop. Building, initializing and opening the bubbles
// come before it, and the overlays stay open for the whole run.
void BM_FrameWithThreeBubblesFloating(benchmark::State& state) {
  Run run;
  // The corners are static, so they are set by hand before any overlay opens: x from -3 to 3, y
  // from 5 down to -5, an area 6 wide and 10 high at depth 10.
  Overlays::Floating3DItemOverlayUIsHandler::ViewportTopLeft = {-3, 5, 10};
  Overlays::Floating3DItemOverlayUIsHandler::ViewportBottomRight = {3, -5, 10};
  auto* parent = engine::GameObject::Create("FloatingOverlaysParent");
  std::vector<MiniGameSystem::UI::OverlayUI*> overlays;
  for (auto type : {MiniGameSystem::UI::OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI,
                    MiniGameSystem::UI::OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI})
    overlays.push_back(Overlays::BuildMoneyBubbleOverlay(parent->transform(), type));
  // The key bubble is not built by the money bubble builder. It is taken from the component on the
  // template's root, which must be there because the result is used unchecked.
  auto* keys = MicroGames::BuildChestroomKeySystemTemplate(parent->transform());
  keys->SetActive(true);
  overlays.push_back(keys->GetComponent<MicroGames::ChestroomKeySystemMicroGame>()->_keyBubbleOverlayUI.Get());
  for (auto* overlay : overlays) {
    overlay->Initialize();
    overlay->Open();
  }
  // Two untimed frames keep the first work after opening out of the measurement.
  Run::Frames(2);
  for (auto _ : state) Run::Frames(1);
}
BENCHMARK(BM_FrameWithThreeBubblesFloating)->Unit(benchmark::kMicrosecond);

// One host serves all iterations, so each must leave it ready for the next opening.
void BM_RoomFromOpeningToLeaving(benchmark::State& state) {
  Run run;
  auto* host = microgamebench::BareHost(MicroGames::MicroGameTypes::Chestroom, "MicroGames/Chestroom", &MicroGames::BuildChestroomTemplate);
  for (auto _ : state) {
    host->OpenMicroGame(nullptr, MicroGames::MicroGameTypes::Chestroom);
    Run::Frames(1);
    // An empty list or a game of another type gives null, which ends the run with an error instead
    // of a null dereference.
    auto* room = host->OpenMicroGames().empty() ? nullptr : dynamic_cast<MicroGames::ChestroomMicroGame*>(host->OpenMicroGames()[0].Get());
    if (!room) {
      state.SkipWithError("the room did not open");
      break;
    }
    int used = 0;
    // Entries that are not a ChestBehaviour use no key. Once RoomKeyCount chests are clicked, the
    // rest are passed over.
    for (const auto& chest : room->_chests)
      if (auto* c = dynamic_cast<MicroGames::ChestBehaviour*>(chest.Get()); c && used < MicroGames::RoomKeyCount) {
        room->OnChestClicked(c);
        ++used;
      }
    room->OnNoThanksClicked();
    // This frame carries out the leaving and is timed. The next iteration reads index 0 again, so
    // the old room must be gone by then.
    Run::Frames(1);
  }
}
BENCHMARK(BM_RoomFromOpeningToLeaving)->Unit(benchmark::kMicrosecond);

}  // namespace
