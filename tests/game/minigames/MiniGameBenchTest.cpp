// The mini-game bench itself, with a probe mini-game registered for a kind that is not built:
// the contract journal's entries and their times, the finish delay, negative scores switched
// off, animation events by name, the errors it lets pass, and a play whose player never ends.
// Also the scripted players' common start on the probe: the wrong game, a play replaced.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "game/framework/config/GameConfig.h"
#include "game/framework/managers/TemplateMiniGameManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/tween/Tween.h"
#include "tests/gamebench/MiniGameBench.h"

namespace gamebench {
namespace {

using MiniGameSystem::GameData::MiniGameTypes;

// A mini-game the test drives through the contract directly.
class ProbeGame : public MiniGameSystem::Managers::TemplateMiniGameManager {
 public:
  bool HasFailScreen() const override { return true; }
  // Forwards the amount with its sign, so a test can send a gain or a loss from outside the class.
  void Score(int amount) { GainScore(amount, {}); }
  // The call is tied to the game object and also checks its own reference, because the probe may
  // be gone by the time the delay has run; in that case no popup is asked for.
  void OpenSecondChanceAfter(float seconds) {
    engine::Ref<ProbeGame> self(this);
    engine::Tween::DelayedCall(gameObject(), seconds, [self] {
      if (self) self->OpenRewardedPopup();
    });
  }
};

// A mini-game whose authored clip raises "Reveal" at 1 s and whose routine waits 2 s, both
// begun by the test.
class TimedProbeGame : public ProbeGame {
 public:
  // A list rather than a flag, so an event that ran twice across a pause would show as two
  // entries.
  std::vector<double> reveals;
  // -1 means the routine has not reached that point yet; tests wait for the value to become 0 or
  // more.
  double waitBegan = -1, waitEnded = -1;
  void Awake() override {
    engine::AnimationEventHandlers::Register(gameObject(), "Reveal", this,
                                             std::function<void()>([this] { reveals.push_back(engine::Time::time()); }));
  }
  // Starts the clip and the routine in the same call, so waitBegan can serve as the zero point for
  // both the event at 1 s and the wait of 2 s.
  void Begin() {
    GetComponent<engine::Animator>()->SetTrigger("Go");
    StartRoutine(WaitTwoSeconds());
  }

 private:
  engine::Routine WaitTwoSeconds() {
    waitBegan = engine::Time::time();
    co_await engine::Wait::Seconds(2.0);
    waitEnded = engine::Time::time();
  }
};

// A player that takes the game and never gives a touch.
class IdlePlayer : public ::MiniGames::ScriptedPlayer {
 public:
  // SetFinished is never called, so a play with this player can only run into its time limit. The
  // step gives the failure message something to quote.
  void Play(MiniGameSystem::Managers::MiniGameManager*, bool) override { Step("holding the sheet"); }
};

// A player that wins or loses the probe at once.
class ProbePlayer : public ::MiniGames::ScriptedPlayer {
 public:
  // A win finishes the game 0.5 s later. A loss calls no finish at all: it scores -80 and asks for
  // the second chance 0.2 s later.
  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override {
    auto* probe = dynamic_cast<ProbeGame*>(game);
    if (success) probe->FinishMiniGame(true, 0.5f);
    else {
      probe->Score(-80);
      probe->OpenSecondChanceAfter(0.2f);
    }
    // Set at once, while the finish or the popup is still to come: it says that the player has
    // nothing more to do, not that the game is over.
    SetFinished(true);
  }
};

// A mini-game that is never live: a player of it meets another game.
class AbsentGame : public MiniGameSystem::Managers::TemplateMiniGameManager {};

// A player started through the common start: it steps when its play begins and, one second
// of game time later, when it ends.
template <class Game>
class TimedStartPlayer : public ::MiniGames::ScriptedPlayer {
 public:
  // StartPlay gets the text to log when the live game is not a Game; Run is then not started, so
  // there are no steps and the player stays unfinished.
  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override {
    StartPlay(game, "probe player: the live mini-game is not the game it plays; left unplayed", &TimedStartPlayer::Run,
              success);
  }

 private:
  // A play cut short leaves its "begun" without an "ended", which is how the tests tell a replaced
  // play from a completed one. The success flag is taken by value, so it outlives the call that
  // started the routine.
  engine::Routine Run(Game*, bool success) {
    const std::string play = success ? "win" : "loss";
    Step(play + " begun");
    co_await engine::Wait::Seconds(1.0);
    Step(play + " ended");
    SetFinished(true);
  }
};

void RegisterProbe(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](engine::Transform* parent) {
    auto* root = engine::GameObject::Create("Probe", parent);
    // Switched off before the game component is added, so the kind and the camera are in place
    // before the game first becomes active.
    root->SetActive(false);
    auto* game = root->AddComponent<ProbeGame>();
    game->_gameType = MiniGameTypes::FindDifferences;
    auto* camera = engine::GameObject::Create("Camera", root->transform())->AddComponent<engine::Camera>();
    camera->depth = 1;
    game->_camera = camera;
    return root;
  });
}

// Builds a TimedProbeGame whose animator rests in Idle until Begin sets "Go"; the 3 s Enter clip
// then raises "Reveal" 1 s in, leaving 2 s of clip after the event.
void RegisterTimedProbe(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](engine::Transform* parent) {
    auto* root = engine::GameObject::Create("TimedProbe", parent);
    root->SetActive(false);
    auto controller = std::make_shared<engine::AnimatorController>("TimedProbe");
    controller->AddTrigger("Go");
    const int idle = controller->AddState("Idle", engine::AnimationClip::Create("Idle", 1.0f, true));
    auto clip = engine::AnimationClip::Create("Enter", 3.0f);
    clip->AddEvent(1.0f, "Reveal");
    const int enter = controller->AddState("Enter", clip);
    controller->AddTransition(idle, enter).AddCondition(engine::AnimatorConditionMode::If, 0, "Go");
    // The animator sits on the same object as the game: Begin looks it up there, and the "Reveal"
    // handler is registered on that object.
    root->AddComponent<engine::Animator>()->SetController(controller);
    auto* game = root->AddComponent<TimedProbeGame>();
    game->_gameType = MiniGameTypes::FindDifferences;
    return root;
  });
}

// The player type is the one thing that varies between the tests' modules. The pause test replaces
// RegisterTemplate afterwards, which works with the same AddPlayer because TimedProbeGame is a
// ProbeGame.
template <class Player>
::MiniGames::MiniGameModule ProbeModule() {
  ::MiniGames::MiniGameModule module;
  module.Kind = MiniGameTypes::FindDifferences;
  module.RegisterTemplate = &RegisterProbe;
  module.LevelCount = 1;
  module.AddPlayer = &::MiniGames::AddPlayerTo<Player, ProbeGame>;
  return module;
}

class MiniGameBenchTest : public MiniGameBench {
 protected:
  // A timed player of Game on the live probe, its steps kept in steps, its first play begun.
  template <class Game>
  TimedStartPlayer<Game>* StartTimedPlayer(std::vector<std::string>& steps) {
    // The player is added by hand instead of through the module's AddPlayer, so a test can pair
    // the live probe with a player made for another game. OnStep is set before Play so that the
    // first step is not missed. It holds a reference to the caller's vector, which must still
    // exist whenever the player steps.
    Activate(ProbeModule<ProbePlayer>(), 0);
    auto* player = LiveGame()->gameObject()->AddComponent<TimedStartPlayer<Game>>();
    player->OnStep = [&steps](const std::string& step) { steps.push_back(step); };
    player->Play(LiveGame(), true);
    return player;
  }
};

TEST_F(MiniGameBenchTest, TheHostsPauseFreezesTheGameSoItsClipEventAndWaitSpanThePause) {
  auto module = ProbeModule<ProbePlayer>();
  module.RegisterTemplate = &RegisterTimedProbe;
  Activate(module, 0);
  auto* game = Game<TimedProbeGame>();
  ASSERT_NE(game, nullptr);
  game->Begin();
  ASSERT_TRUE(AdvanceUntil([game] { return game->waitBegan >= 0; }, 1));
  const double began = game->waitBegan;
  // Pauses halfway to the event: 0.5 s of the clip and 1.5 s of the wait are still to run. The 10
  // s pause is longer than both, so either would show during it if the game were not frozen.
  Advance(0.5);
  Pause();
  EXPECT_FALSE(game->gameObject()->activeSelf());
  EXPECT_TRUE(game->gameObject()->IsFrozen());
  Advance(10);
  EXPECT_TRUE(game->reveals.empty()) << "nothing runs while it is paused";
  EXPECT_LT(game->waitEnded, 0);
  Resume();
  ASSERT_TRUE(AdvanceUntil([game] { return game->waitEnded >= 0; }, 3));
  // Runs the clip past its end, so a second "Reveal" would have had time to appear.
  Advance(2);
  ASSERT_EQ(game->reveals.size(), 1u) << "the clip's event runs once";
  // Both measured on running time: the 10 s pause (and the frame or two around it) left out.
  EXPECT_NEAR(game->reveals[0] - began - 10, 1.0, 3.0 / 60);
  // The clock itself runs on during the pause: the wait ends about 12 s after it began, and taking
  // off 10 leaves 2. The tolerance is three frames of 1/60 s.
  EXPECT_NEAR(game->waitEnded - began - 10, 2.0, 3.0 / 60);
}

TEST_F(MiniGameBenchTest, JournalsScoresStagesAndTheSecondChanceInOrderWithTheirTimes) {
  Activate(ProbeModule<ProbePlayer>(), 0);
  auto* game = Game<ProbeGame>();
  ASSERT_NE(game, nullptr);
  game->Score(40);
  Advance(0.5);
  game->StageCompleted(false);
  game->Score(-80);
  // Read just before the request, on the unscaled clock, as the start from which the journal's
  // time for the opening is measured.
  const double asked = engine::Time::unscaledTime();
  game->OpenSecondChanceAfter(1.2f);
  ASSERT_TRUE(AdvanceUntil([this] { return Has("second chance opening"); }, 3)) << ContractJoined();

  // Its popup opens on the real canvas.
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"score 40", "stage false", "score -80", "second chance opening",
                                                       "second-chance popup opened"}))
      << ContractJoined();
  EXPECT_NEAR(TimeOf("stage false") - TimeOf("score 40"), 0.5, 1.0 / 30);
  EXPECT_NEAR(TimeOf("second chance opening") - asked, 1.2, 1.0 / 30);
}

TEST_F(MiniGameBenchTest, MeasuresTheFinishDelay) {
  Activate(ProbeModule<ProbePlayer>(), 0);
  Game<ProbeGame>()->FinishMiniGame(true, 1.5f);
  // FinishDelay is negative until a finish has been journalled, so reaching 0 or more is the
  // signal to go on.
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  EXPECT_NEAR(FinishDelay(), 1.5, 1.0 / 30);
  EXPECT_TRUE(Has("finish true"));
  // The text has two decimals and the finish falls on a frame, so 1.5 s may be written a hundredth
  // to either side.
  EXPECT_TRUE(Has("finish delay 1.50") || Has("finish delay 1.51") || Has("finish delay 1.49")) << ContractJoined();
}

TEST_F(MiniGameBenchTest, NegativeScoresSwitchedOffLeaveNoLossInTheJournal) {
  // Set before Activate, so the switch is already off when the game is started. The gain of 40 is
  // still journalled; only the loss of 80 leaves no entry.
  remote["NegativeScoreEnabled"] = false;
  Activate(ProbeModule<ProbePlayer>(), 0);
  EXPECT_FALSE(MiniGameSystem::Config::GameConfig::NegativeScoreEnabled());
  Game<ProbeGame>()->Score(40);
  Game<ProbeGame>()->Score(-80);
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"score 40"}));
}

TEST_F(MiniGameBenchTest, FiresAnimationEventsByNameAndReportsUnhandledOnes) {
  Activate(ProbeModule<ProbePlayer>(), 0);
  auto* root = LiveGame()->gameObject();
  // Starts at a value the event does not carry, so 3 can only come from the handler. The second
  // event has no handler under its name, and FireEvent reports that by returning false.
  int heard = -1;
  engine::AnimationEventHandlers::Register(root, "Reveal", LiveGame(), std::function<void(int)>([&](int n) { heard = n; }));
  EXPECT_TRUE(FireEvent(root, "Reveal", 3));
  EXPECT_EQ(heard, 3);
  EXPECT_FALSE(FireEvent(root, "NoSuchEvent"));
}

TEST_F(MiniGameBenchTest, PlaysToTheEndWithTheRecordsPlayer) {
  Activate(ProbeModule<ProbePlayer>(), 0);
  // ProbePlayer's loss makes no finish call, so PlayToEnd must accept the second chance as the end
  // of the play. NoThanks comes second because the popup is asked for during that play.
  EXPECT_TRUE(PlayToEnd(false));
  EXPECT_TRUE(NoThanks());
}

TEST_F(MiniGameBenchTest, APlayerThatNeverFinishesFailsThePlayWithAClearMessage) {
  Activate(ProbeModule<IdlePlayer>(), 0);
  // The result is kept instead of asserted true, because its message is what is tested: it must
  // give the limit that ran out and the player's last step, which shows where the play got stuck.
  const auto result = PlayToEnd(true, 5);
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("FindDifferences played to win: no end within 5 s"), std::string::npos) << message;
  EXPECT_NE(message.find("player: holding the sheet"), std::string::npos) << message;
}

TEST_F(MiniGameBenchTest, AnErrorNeitherByDesignNorAllowedIsReported) {
  Activate(ProbeModule<ProbePlayer>(), 0);
  engine::Debug::LogError("probe: something broke");
  engine::Debug::LogError("probe: an expected fault");
  // The allowance matches part of the text and also covers an error logged before it, so only the
  // first error is left in the list.
  AllowError("an expected fault");
  EXPECT_EQ(UnexpectedErrors(), (std::vector<std::string>{"probe: something broke"}));
  AllowError("something broke");  // the end-of-test check passes
}

TEST_F(MiniGameBenchTest, AScriptedPlayerMeetingAnotherGameLogsItsErrorAndLeavesItUnplayed) {
  std::vector<std::string> steps;
  auto* player = StartTimedPlayer<AbsentGame>(steps);
  // A condition that is never true makes this a plain wait. At 1.5 s it outlasts the 1 s play, so
  // a play started by mistake would have left both of its steps.
  AdvanceUntil([] { return false; }, 1.5);
  EXPECT_EQ(UnexpectedErrors(),
            (std::vector<std::string>{"probe player: the live mini-game is not the game it plays; left unplayed"}));
  EXPECT_TRUE(steps.empty());
  EXPECT_FALSE(player->Finished());
  AllowError("left unplayed");
}

TEST_F(MiniGameBenchTest, AScriptedPlayersNewPlayReplacesThePlayUnderWay) {
  std::vector<std::string> steps;
  auto* player = StartTimedPlayer<ProbeGame>(steps);
  ASSERT_TRUE(AdvanceUntil([&steps] { return !steps.empty(); }, 1));
  // Half of the first play's 1 s wait has passed when the second play begins, so the first still
  // has its "ended" step ahead of it.
  AdvanceUntil([] { return false; }, 0.5);
  player->Play(LiveGame(), false);
  ASSERT_TRUE(AdvanceUntil([player] { return player->Finished(); }, 3));
  // Waits on past the end of the second play, so a late step from the replaced one would still be
  // caught. "win ended" must be missing from the list.
  AdvanceUntil([] { return false; }, 1);
  EXPECT_EQ(steps, (std::vector<std::string>{"win begun", "loss begun", "loss ended"}));
  // A play after the end starts afresh: unfinished until its own end.
  player->Play(LiveGame(), true);
  // Play has to clear the finished flag left by the play before; otherwise the wait below would
  // return at once.
  EXPECT_FALSE(player->Finished());
  ASSERT_TRUE(AdvanceUntil([player] { return player->Finished(); }, 3));
  EXPECT_EQ(steps.back(), "win ended");
}

TEST_F(MiniGameBenchTest, ALevelIndexWithoutItsIdentifierFailsClearly) {
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    // The failure is expected, so the reporter collects it instead of failing this test. It does
    // so only inside this block; the checks after it count as usual.
    Activate(ProbeModule<ProbePlayer>(), 25);
  }
  ASSERT_EQ(failures.size(), 1);
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("no level identifier Bz for FindDifferences level 25"),
            std::string::npos)
      << failures.GetTestPartResult(0).message();
  // The failed activation must also leave no game behind.
  EXPECT_EQ(LiveGame(), nullptr);
}

}  // namespace
}  // namespace gamebench
