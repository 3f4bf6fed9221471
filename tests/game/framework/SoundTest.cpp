// Sound: the pool's choice of player, the game-wide switch, sequences, fades and the toggle.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/config/GameConfig.h"
#include "game/framework/managers/SoundManager.h"
#include "game/framework/managers/TriggerSoundWithAnimatorEvent.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/GameObject.h"
#include "tests/game/GameDataFixture.h"

namespace {

using MiniGameSystem::Config::GameConfig;
using MiniGameSystem::Managers::SoundManager;
using MiniGameSystem::Managers::SoundManagerSoundsList;
using MiniGameSystem::Managers::SoundTypes;

// Drives the static sound calls against a manager with a small pool and inspects the pool's
// players afterwards. StartSound sets the game-wide switch, supplies one clip per sound type and
// initialises the manager; the static calls then reach that manager without being handed it. Each
// call picks a player, and the tests tell which one from its clip name, its volume and its list of
// plays. Sequences and fades move on only as simulated time advances, so their checks sit between
// calls to Advance.
class Sound : public gametest::GameDataFixture {
 protected:
  void SetUp() override {
    GameDataFixture::SetUp();
    StartManager();
  }

  // A manager with a pool of `pool` players; every clip lasts 10 seconds.
  SoundManager* StartSound(int pool, bool useSound = true) {
    GameConfig::SetUseSound(useSound);
    SoundManagerSoundsList list;
    // A clip's position in the list equals the number of its sound type, and its name carries the
    // same number, which is what lets Clip() predict the name a player should hold.
    for (int i = 0; i <= static_cast<int>(SoundTypes::Wilhelm); ++i)
      list.AudioClips.push_back(std::make_shared<engine::AudioClip>("clip" + std::to_string(i), 10.0f));
    auto* object = engine::GameObject::Create("SoundManager");
    auto* manager = object->AddComponent<SoundManager>();
    // Pool size and master volume are set before Initialize, because the players it creates take
    // their number and starting volume from them.
    manager->maxSoundPlaySimultaneously = pool;
    manager->_defaultMasterVolume = 0.5f;
    manager->Initialize(list);
    return manager;
  }

  // The index must lie within the pool given to StartSound; there is no bounds check here.
  static engine::AudioSource& Player(SoundManager* m, std::size_t i) { return *m->sourceList()[i].source; }
  static std::string ClipOf(SoundManager* m, std::size_t i) {
    auto& p = Player(m, i);
    return p.clip ? p.clip->name : "";
  }
  // Counts every start on every player, so a sound that began and was stopped again still shows
  // up.
  static std::size_t TotalPlays(SoundManager* m) {
    std::size_t n = 0;
    for (const auto& e : m->sourceList()) n += e.source->plays().size();
    return n;
  }
  static std::string Clip(SoundTypes t) { return "clip" + std::to_string(static_cast<int>(t)); }
};

TEST_F(Sound, GameWideSwitchOffPlaysNothing) {
  auto* m = StartSound(2, false);
  ASSERT_FALSE(m->soundEnabled());
  SoundManager::PlayOneShot(SoundTypes::PopIt, 1, true, false, 1);
  SoundManager::PlayOneShotWithRandomPitch(SoundTypes::PopIt, 0.9f, 1.1f);
  SoundManager::PlayWithFadeIn(SoundTypes::Slice, 1, true, false, 1, 1);
  SoundManager::PlayForAWhile(SoundTypes::Squish, 1, 0.25f, true, false);
  // The wait is longer than the one-second sequence and fade, so a delayed start would be counted
  // too.
  Advance(1.5);
  EXPECT_EQ(TotalPlays(m), 0u);
  EXPECT_FALSE(m->IsSequenceRunning());
}

TEST_F(Sound, PoolEntriesTakeTheConfiguredVolumeAndPriority) {
  auto* m = StartSound(3);
  ASSERT_EQ(m->sourceList().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // Each player's priority is its position in the pool.
    EXPECT_EQ(Player(m, i).priority, static_cast<int>(i));
    EXPECT_FLOAT_EQ(Player(m, i).volume, 0.5f);
    EXPECT_FALSE(Player(m, i).playOnAwake);
  }
  SoundManager::PlayOneShot(SoundTypes::Slice, 1.3f, true, true, 0.5f);
  EXPECT_EQ(ClipOf(m, 0), Clip(SoundTypes::Slice));
  // The requested volume scales the master volume: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(Player(m, 0).volume, 0.25f);
  EXPECT_FLOAT_EQ(Player(m, 0).pitch, 1.3f);
  EXPECT_TRUE(Player(m, 0).loop);
  EXPECT_TRUE(Player(m, 0).isPlaying());
}

TEST_F(Sound, BusyPoolInterruptsTheSameClipElseTheFirstUnreserved) {
  {
    SCOPED_TRACE("a player whose last clip is the requested one");
    auto* m = StartSound(2);
    SoundManager::PlayOneShot(SoundTypes::Slice);
    SoundManager::PlayOneShot(SoundTypes::PopIt);
    // Both players are busy and player 1 last played PopIt, so it is restarted: two plays there,
    // still one on player 0.
    SoundManager::PlayOneShot(SoundTypes::PopIt);
    EXPECT_EQ(Player(m, 0).plays().size(), 1u);
    EXPECT_EQ(Player(m, 1).plays().size(), 2u);
    // The static calls name no manager, so this one has to be gone before the next block creates
    // its own.
    engine::DestroyImmediate(m->gameObject());
  }
  {
    SCOPED_TRACE("else the first player not reserved by a sequence");
    auto* m = StartSound(2);
    SoundManager::PlayForAWhile(SoundTypes::Slice, 10, 1, true, false);  // reserves player 0
    SoundManager::PlayOneShot(SoundTypes::Squish);
    // No player holds PopIt and player 0 is reserved, so Squish on player 1 is the sound that
    // gives way.
    SoundManager::PlayOneShot(SoundTypes::PopIt);
    EXPECT_EQ(ClipOf(m, 0), Clip(SoundTypes::Slice));
    EXPECT_EQ(ClipOf(m, 1), Clip(SoundTypes::PopIt));
    EXPECT_TRUE(m->sourceList()[0].IsPlayingSequence);
  }
}

TEST_F(Sound, PlayingNotSimultaneouslyStopsEveryOtherSound) {
  auto* m = StartSound(2);
  SoundManager::PlayOneShot(SoundTypes::Slice);
  SoundManager::PlayOneShot(SoundTypes::Squish);
  ASSERT_TRUE(Player(m, 1).isPlaying());
  // The third argument is false, meaning not simultaneous. Both players are stopped first, which
  // leaves player 0 as the first free one for PopIt.
  SoundManager::PlayOneShot(SoundTypes::PopIt, 1, false, false, 1);
  EXPECT_EQ(ClipOf(m, 0), Clip(SoundTypes::PopIt));
  EXPECT_TRUE(Player(m, 0).isPlaying());
  EXPECT_FALSE(Player(m, 1).isPlaying());
}

TEST_F(Sound, SequencePlaysAtCountedTimesWithinItsDuration) {
  auto* m = StartSound(2);
  // One second at a step of 0.25 gives plays at 0, 0.25, 0.5, 0.75 and 1.0, so five with both ends
  // counted.
  SoundManager::PlayForAWhile(SoundTypes::PopIt, 1, 0.25f, true, false);
  EXPECT_TRUE(m->IsSequenceRunning());
  SoundManager::PlayForAWhile(SoundTypes::Squish, 1, 0.25f, true, false);  // ignored while one runs
  Advance(2);
  EXPECT_EQ(Player(m, 0).plays().size(), 5u);
  EXPECT_TRUE(Player(m, 1).plays().empty());
  EXPECT_FALSE(m->IsSequenceRunning());
  EXPECT_FALSE(m->sourceList()[0].IsPlayingSequence);
}

TEST_F(Sound, SequenceWithoutAPositiveFrequencyPlaysOnce) {
  auto* m = StartSound(1);
  SoundManager::PlayForAWhile(SoundTypes::PopIt, 1, 0, true, false);
  // Half a second is less than the requested duration of 1, so the sequence has ended right after
  // its single play instead of waiting the duration out.
  Advance(0.5);
  EXPECT_EQ(Player(m, 0).plays().size(), 1u);
  EXPECT_FALSE(m->IsSequenceRunning());
}

TEST_F(Sound, SequenceEndsWhenItsConditionHolds) {
  auto* m = StartSound(1);
  bool stop = false;
  SoundManager::PlayForAWhile(SoundTypes::PopIt, 5, 0.25f, true, false, [&stop] { return stop; });
  // By 0.3 seconds the plays at 0 and 0.25 have happened; the condition then holds before the one
  // due at 0.5. The clip lasts 10 seconds, so a silent player afterwards was stopped and did not
  // simply run out.
  Advance(0.3);
  stop = true;
  Advance(0.5);
  EXPECT_EQ(Player(m, 0).plays().size(), 2u);
  EXPECT_FALSE(Player(m, 0).isPlaying());
  EXPECT_FALSE(m->IsSequenceRunning());
}

TEST_F(Sound, SwitchingSoundOffStopsTheSequenceAndItEndsAtItsNextStep) {
  auto* m = StartSound(2);
  SoundManager::PlayForAWhile(SoundTypes::PopIt, 5, 0.25f, true, false);
  SoundManager::PlayOneShot(SoundTypes::Slice);
  Advance(0.1);
  SoundManager::ActivateSound(true);
  EXPECT_TRUE(Player(m, 0).isPlaying()) << "switching on does nothing";
  SoundManager::ActivateSound(false);
  EXPECT_FALSE(Player(m, 0).isPlaying());
  EXPECT_FALSE(Player(m, 1).isPlaying());
  // The reservation is dropped at once, but the sequence's own running flag is checked only after
  // its next step has had time to come.
  EXPECT_FALSE(m->sourceList()[0].IsPlayingSequence);
  const auto plays = Player(m, 0).plays().size();
  // Time goes from 0.1 to 0.7, past the steps at 0.25 and 0.5, and neither may start a play.
  Advance(0.6);
  EXPECT_FALSE(m->IsSequenceRunning());
  EXPECT_EQ(Player(m, 0).plays().size(), plays);
}

TEST_F(Sound, FadeOutJumpsTo0point6AndFadesToSilenceThenResets) {
  auto* m = StartSound(1);
  SoundManager::PlayOneShot(SoundTypes::Slice);
  // Starting below 0.6 makes the jump visible. Halfway through the fade the volume is 0.3, where a
  // fade from the current volume would have reached 0.15.
  Player(m, 0).volume = 0.3f;
  SoundManager::StopAll(true, 1);
  EXPECT_FLOAT_EQ(Player(m, 0).volume, 0.6f);
  Advance(0.5);
  EXPECT_NEAR(Player(m, 0).volume, 0.3f, 0.03f);
  EXPECT_TRUE(Player(m, 0).isPlaying());
  Advance(0.6);
  EXPECT_FLOAT_EQ(Player(m, 0).volume, 0.0f);
  EXPECT_FALSE(Player(m, 0).isPlaying());
  EXPECT_EQ(ClipOf(m, 0), "");
}

TEST_F(Sound, FadeInRaisesTheVolumeFromSilence) {
  auto* m = StartSound(1);
  SoundManager::PlayWithFadeIn(SoundTypes::Slice, 1, true, true, 1, 0.8f);
  EXPECT_FLOAT_EQ(Player(m, 0).volume, 0.0f);
  EXPECT_TRUE(Player(m, 0).isPlaying());
  Advance(1.1);
  // The final volume is the requested 0.8 itself; it is not scaled by the master volume, which
  // would give 0.4.
  EXPECT_FLOAT_EQ(Player(m, 0).volume, 0.8f);
}

TEST_F(Sound, StopSoundAndContinuousUpdateReachOnlyThatClip) {
  auto* m = StartSound(2);
  SoundManager::PlayOneShot(SoundTypes::Slice);
  SoundManager::PlayOneShot(SoundTypes::Squish);
  SoundManager::UpdateContinuousSoundPitchAndVolume(SoundTypes::Squish, 1.5f, 0.5f);
  // The volume is multiplied on each call, 0.5 to 0.25 to 0.125, while the pitch is assigned and
  // stays 1.5 rather than becoming 2.25.
  SoundManager::UpdateContinuousSoundPitchAndVolume(SoundTypes::Squish, 1.5f, 0.5f);
  EXPECT_FLOAT_EQ(Player(m, 1).volume, 0.125f) << "repeated calls compound";
  EXPECT_FLOAT_EQ(Player(m, 1).pitch, 1.5f);
  EXPECT_FLOAT_EQ(Player(m, 0).volume, 0.5f);
  SoundManager::StopSound(SoundTypes::Squish);
  EXPECT_TRUE(Player(m, 0).isPlaying());
  EXPECT_FALSE(Player(m, 1).isPlaying());
}

TEST_F(Sound, AnimationEventPlaysItsClipBesideWhatPlays) {
  auto* m = StartSound(2);
  SoundManager::PlayOneShot(SoundTypes::Slice);
  auto* animated = engine::GameObject::Create("Animated");
  animated->AddComponent<MiniGameSystem::Managers::TriggerSoundWithAnimatorEvent>();
  engine::AnimationEvent event;
  // The event finds its receiver by function name, and its integer is the number of the sound type
  // to play.
  event.functionName = "TriggerSound";
  event.argument = engine::AnimationEventArgument::Int;
  event.intParameter = static_cast<int>(SoundTypes::Wilhelm);
  EXPECT_TRUE(engine::AnimationEventHandlers::FireOn(animated, event));
  EXPECT_EQ(ClipOf(m, 1), Clip(SoundTypes::Wilhelm));
  EXPECT_TRUE(Player(m, 0).isPlaying());
}

TEST_F(Sound, CallsWithoutAManagerDoNothing) {
  // The switch is on, so the lack of a manager is the only thing left to make these calls return
  // early. Reaching the end without a crash is the whole check.
  GameConfig::SetUseSound(true);
  SoundManager::PlayOneShot(SoundTypes::PopIt);
  SoundManager::PlayForAWhile(SoundTypes::PopIt, 1, 0.25f, true, false);
  SoundManager::StopAll(true, 1);
  SoundManager::ActivateSound(false);
  Frames(2);
  SUCCEED();
}

}  // namespace
