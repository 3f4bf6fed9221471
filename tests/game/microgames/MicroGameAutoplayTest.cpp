// The autoplayer's answers to the micro-games: the wheel spun and its mega spin declined when
// losing; a video asked for again while none is available, then declined; a kind without an
// answer warned about once.
#include <gtest/gtest.h>

#include <string>

#include "game/autoplay/Autoplayer.h"
#include "game/autoplay/microgames/MicroGameAnswers.h"
#include "tests/game/microgames/MicroGameFixture.h"

namespace microgametest {
namespace {

namespace ps = platform::services;
namespace sdk = com::quillop::sdk;

// The autoplayer and the scene write to one journal, so a test can check the autoplayer's steps
// against the micro-game's finish and the level's start. Each test adds the player before it
// starts the game, so that it is there for the first micro-game.
class MicroGameAutoplay : public MicroGameFixture {
 protected:
  Autoplay::Autoplayer* AddAutoplayer(Autoplay::Autoplayer::Mode mode) {
    auto* player = engine::GameObject::Create("Players")->AddComponent<Autoplay::Autoplayer>();
    player->_mode = mode;
    // Each step the player reports becomes a journal entry, which is where the "autoplay:" lines
    // in the expectations come from.
    player->OnStep = [this](const std::string& step) { journal.Add(step); };
    return player;
  }
};

TEST_F(MicroGameAutoplay, ALosingPlaySpinsTheFreeWheelAndDeclinesTheMegaSpin) {
  AddAutoplayer(Autoplay::Autoplayer::Mode::Lose);
  StartGame("\"3Aa\"");
  // The level starts only once the wheel has closed, so this wait also proves that the player did
  // not get stuck on it.
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level started") > 0; }, 20)) << journal.Joined();
  EXPECT_TRUE(journal.InOrder({"autoplay: micro-game Spinner: declining", "autoplay: Spinner: free spin",
                               "autoplay: Spinner: no thanks", "micro finished false", "level started"}))
      << journal.Joined();
  // The free spin needs no video, and the mega spin was declined, so none may have been shown.
  EXPECT_EQ(Mediation().calls().Count("ShowRewardedVideo"), 0u);
}

TEST_F(MicroGameAutoplay, AVideoNotAvailableIsAskedForAgainAFewTimesThenDeclined) {
  auto* player = AddAutoplayer(Autoplay::Autoplayer::Mode::Win);
  // Loads are held before the game starts, so no video can become ready at any point of the test.
  Mediation().HoldLoads(ps::AdFormat::RewardedVideo, true);
  StartGame("\"3Aa\"");
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level started") > 0; }, 30)) << journal.Joined();
  // The number of tries is checked here, because the ordered list below names only the first try
  // and one repeat.
  EXPECT_EQ(journal.Count("autoplay: Spinner: no video available"), static_cast<std::size_t>(Autoplay::VideoAttempts))
      << journal.Joined();
  EXPECT_TRUE(journal.InOrder({"autoplay: Spinner: watching the video", "autoplay: Spinner: watching the video (again)",
                               "autoplay: Spinner: no thanks", "micro finished false", "level started"}))
      << journal.Joined();
  // The counter counts requests, not videos watched: it reaches the limit although none was shown.
  EXPECT_EQ(player->Counters().VideosAsked, Autoplay::VideoAttempts);
}

TEST_F(MicroGameAutoplay, AKindWithoutAnAnswerIsWarnedAboutOnce) {
  AddAutoplayer(Autoplay::Autoplayer::Mode::Win);
  StartGame("\"Aa\"");
  // The micro-game stays open and nobody answers it, so two of the same kind can be opened in the
  // live game.
  RegisterTestMicroGame(MicroGameTypes::ProgressionSystem, {.stayOpen = true});
  for (int i = 0; i < 2; ++i) Host()->OpenMicroGame(LiveGame(), MicroGameTypes::ProgressionSystem);
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("micro started ProgressionSystem") == 2; }, 2));
  // Entries are matched by the warning text together with the kind. Two openings have to leave one
  // such entry, so the warning is given per kind, not per opening.
  std::size_t warnings = 0;
  for (const auto& entry : log.Entries())
    warnings += entry.message.find(std::string(Autoplay::Autoplayer::NoMicroGameAnswerWarning) + "ProgressionSystem") != std::string::npos;
  EXPECT_EQ(warnings, 1u);
}

}  // namespace
}  // namespace microgametest
