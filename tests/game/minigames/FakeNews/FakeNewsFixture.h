#pragma once
// The newspaper game on the mini-game bench (the real scene, host and contract), with the
// game's helpers: its level, papers, template and bar, the template's moving part laid a
// given offset from the current paper's place (as a finished drag would leave it), and
// presses on the template's touch area.
#include <string>

#include <gtest/gtest.h>

#include "game/minigames/FakeNews/FakeNewsLevelManager.h"
#include "game/minigames/FakeNews/FakeNewsMinigameManager.h"
#include "game/minigames/FakeNews/FakeNewsTemplate.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "tests/gamebench/MiniGameBench.h"

namespace fakenewstest {

using namespace MiniGames::FakeNews_Minigame::FakeNewsScripts;
namespace GameData = MiniGameSystem::GameData;

class FakeNewsFixture : public gamebench::MiniGameBench {
 protected:
  void StartAuthored() {
    Activate(GameData::MiniGameTypes::FakeNews, 0);
    ASSERT_NE(Level(), nullptr);
    ASSERT_NE(Controller(), nullptr);
    engine::Haptics::ClearCalls();
  }

  FakeNewsMinigameManager* Game() const { return MiniGameBench::Game<FakeNewsMinigameManager>(); }
  FakeNewsLevelManager* Level() const { return Game() ? Game()->CurrentLevel() : nullptr; }
  FakeNewsTemplateController* Controller() const { return Level() ? Level()->_fakeTemp.Get() : nullptr; }
  FakeNewsTemplateBehaviour* Template() const { return Controller()->TemplateBehaviour(); }
  FakeNewsPaperBehaviour* Paper(std::size_t index) const { return Level()->_papers[index].Get(); }
  Countdown& Bar() const { return Game()->GetCountdown(); }
  float BarScale() const { return Bar()._parent->transform()->localScale().x; }

  // The gap from the template's active mark to the current paper's place, in world units.
  engine::Vector3 Gap() const {
    return Level()->CurrentPaper()->GetLetterPlace().trs->position() - Template()->GetLetterPlace().trs->position();
  }
  // Moves the active moving part so that its mark lies the offset from the paper's place.
  void LayPart(const engine::Vector3& offset) {
    auto* part = Template()->GetLetterPlace().templatePart.Get();
    part->SetPosition(part->position() + Gap() + offset);
  }
  void PressArea() { Press(engine::Vector2(540, 960)); }
  // Frames until the current paper's input is open again.
  void UntilOpen(int paper) {
    ASSERT_TRUE(AdvanceUntil([this, paper] { return Level()->PaperIndex() == paper && !Controller()->IsDisabled(); }, 5));
  }
  void UntilPaperDone() {
    ASSERT_TRUE(AdvanceUntil([this] { return Controller()->IsDisabled(); }, 5)) << "the bar never filled";
  }
  std::string State(engine::Animator* animator) const { return animator->GetCurrentAnimatorStateInfo(0).name; }
};

}  // namespace fakenewstest
