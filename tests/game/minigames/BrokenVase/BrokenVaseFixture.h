#pragma once
// The vase row on the mini-game bench (the real scene, host and contract), with the game's
// helpers: the vases and their pieces, a piece taken and carried in front of its place by a
// finger, a whole vase fitted, the buttons and the calls. A test may play its own row (for
// example three vases) through StartRow.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/BrokenVase/BrokenVaseGameplayManager.h"
#include "game/minigames/BrokenVase/BrokenVaseMinigameManager.h"
#include "game/minigames/BrokenVase/BrokenVaseTemplate.h"
#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"
#include "tests/game/minigames/FinishDelayCheck.h"
#include "tests/gamebench/MiniGameBench.h"

namespace brokenvasetest {

using namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts;
namespace GameData = MiniGameSystem::GameData;

class BrokenVaseFixture : public gamebench::FinishDelayCheck<gamebench::MiniGameBench> {
 protected:
  static constexpr double Frame = 1.0 / 60;
  // The score the template adds at a successful end.
  static constexpr const char* EndScore = "score 50";

  void Start(int level = 0) {
    Activate(GameData::MiniGameTypes::BrokenVase, level);
    Watch();
  }
  // The game with its own row in place of the authored one.
  void StartRow(std::vector<VaseSheet> vases, int level = 0) {
    Row() = std::move(vases);
    auto module = BrokenVaseModule();
    module.RegisterTemplate = [](const std::string& address) {
      engine::Assets::RegisterTemplate(address, [](engine::Transform* parent) { return BuildBrokenVaseTemplate(parent, Row()); });
    };
    Activate(module, level);
    Watch();
  }

  BrokenVaseMinigameManager* Game() const { return MiniGameBench::Game<BrokenVaseMinigameManager>(); }
  BrokenVaseGameplayManager* Gameplay() const { return Game() ? Game()->_gameplayManager.Get() : nullptr; }
  VaseBehaviour* Vase(int v) const { return Gameplay()->_vaseList[static_cast<std::size_t>(v)].Get(); }
  BrokenPieceBehaviour* Piece(int v, int p) const { return Vase(v)->_brokenPieces[static_cast<std::size_t>(p)].Get(); }
  engine::GameObject* Slot(int v) const { return Vase(v)->transform()->parent()->gameObject(); }
  BrokenVaseButton* ButtonFor(Originality o) const {
    return o == Originality::Real ? Gameplay()->_realButton.Get() : Gameplay()->_fakeButton.Get();
  }
  bool ButtonsUp() const { return ButtonFor(Originality::Real)->Shown() && ButtonFor(Originality::Fake)->Shown(); }
  bool Registered(Originality o) const { return ButtonFor(o)->Registered(); }
  std::string PictureState() const {
    return Gameplay()->_pictureBehaviour->_animator->GetCurrentAnimatorStateInfo(0).name;
  }
  bool Broken(int v) const {
    auto* body = Vase(v)->FakeVase.Get();
    if (!body) return false;
    for (const auto& shard : body->_pieces)
      if (shard->isKinematic) return false;
    for (const auto& mesh : body->_meshRenderersToClose)
      if (mesh->enabled()) return false;
    return true;
  }

  // The piece is on, slid in and playable.
  void UntilPlayable(BrokenPieceBehaviour* piece) {
    ASSERT_TRUE(AdvanceUntil([piece] { return piece->gameObject()->activeInHierarchy() && !engine::Tween::IsTweening(piece->gameObject()); }, 3))
        << piece->gameObject()->name << " was not offered";
  }
  // Presses the piece and lets it rise (the finger stays down); false when nothing took it.
  bool Take(BrokenPieceBehaviour* piece) {
    pressedAt = ScreenOf(piece->transform()->position());
    Press(pressedAt);
    Advance(0.2);
    return piece->_fingerSelectable->isSelected();
  }
  // Carries the held piece in front of its place.
  void CarryToPlace(BrokenPieceBehaviour* piece) {
    const engine::Vector2 by = ScreenOf(piece->_targetPosition) - ScreenOf(piece->transform()->position());
    MoveTo(pressedAt + by, 0.4f);
  }
  // The piece taken, carried and fitted, the finger lifted.
  void Fit(BrokenPieceBehaviour* piece) {
    UntilPlayable(piece);
    ASSERT_TRUE(Take(piece)) << piece->gameObject()->name << " was not taken";
    CarryToPlace(piece);
    ASSERT_TRUE(AdvanceUntil([piece] { return piece->_isFit; }, 2)) << piece->gameObject()->name << " did not fit";
    Release();
  }
  // Every piece of the vase fitted; the buttons up.
  void FitVase(int v) {
    for (const auto& piece : Vase(v)->_brokenPieces) {
      Fit(piece.Get());
      if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(AdvanceUntil([this] { return ButtonsUp(); }, 3)) << ContractJoined();
  }
  // Vase v fitted and called; the time of the call.
  double FitAndCall(int v, Originality call) {
    FitVase(v);
    EXPECT_TRUE(Click(ButtonFor(call)->_button.Get()));
    EXPECT_TRUE(AdvanceUntil([this] { return !Registered(Originality::Real) && !Registered(Originality::Fake); }, 0.5))
        << "the call did not land";
    return calledAt = engine::Time::unscaledTime();
  }

  std::vector<double> fitTimes;  // unscaled, each fit as it is reported
  double calledAt = -1;
  engine::Vector2 pressedAt{0.0f};

 private:
  static std::vector<VaseSheet>& Row() {
    static std::vector<VaseSheet> row;
    return row;
  }
  void Watch() {
    ASSERT_NE(Gameplay(), nullptr);
    for (const auto& vase : Gameplay()->_vaseList)
      for (const auto& piece : vase->_brokenPieces)
        piece->OnFit.Subscribe([this](BrokenPieceBehaviour*) { fitTimes.push_back(engine::Time::unscaledTime()); });
  }
};

}  // namespace brokenvasetest
