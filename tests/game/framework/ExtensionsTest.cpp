// List and text helpers with a seeded random source, and the coroutine host.
#include <set>

#include <gtest/gtest.h>

#include "game/framework/extensions/CoroutineManager.h"
#include "game/framework/extensions/Extensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using MiniGameSystem::CoroutineManager;
using MiniGameSystem::Extensions;

namespace {

class ExtensionsTest : public testsupport::EngineFixture {
 protected:
  // The fixed seed comes after the base set-up and gives each test the same draws on every run, so
  // the statistical checks below do not vary.
  void SetUp() override {
    EngineFixture::SetUp();
    Random::InitState(2024);
  }
};

TEST_F(ExtensionsTest, PickRandomOnAnEmptyListLogsAndRemovalTakesExactlyTheItem) {
  ExpectErrors();
  std::vector<int> empty;
  // With nothing to pick, the result is the value-initialised item, 0 for int. A caller cannot
  // tell it from a real 0 in the list, only from the logged error.
  EXPECT_EQ(Extensions::PickRandom(empty, true), 0);
  EXPECT_TRUE(log.ContainsError("PickRandom() --> There is no item in the list!"));
  std::vector<int> items{1, 2, 3, 4};
  int picked = Extensions::PickRandom(items, true);
  EXPECT_EQ(items.size(), 3u);
  // The items are distinct, so removing the picked one must leave none equal to it.
  EXPECT_EQ(std::count(items.begin(), items.end(), picked), 0);
}

TEST_F(ExtensionsTest, WeightedIndex) {
  // A lone non-zero weight must win every draw. When all the weights are zero the pick falls back
  // to the whole list, and 200 draws are enough for each index to turn up. The set does not check
  // that their shares are equal.
  std::vector<float> oneHot{0, 1, 0};
  std::vector<float> zeros{0, 0, 0};
  auto self = [](const float& w) { return w; };
  std::set<int> seenUniform;
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(Extensions::PickRandomIndexWithProbability<float>(oneHot, self), 1);
    seenUniform.insert(Extensions::PickRandomIndexWithProbability<float>(zeros, self));
  }
  EXPECT_EQ(seenUniform, (std::set<int>{0, 1, 2}));
}

TEST_F(ExtensionsTest, ShuffleKeepsEveryItemOnceAndNoRepeatPicksAllBeforeRefilling) {
  std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
  Extensions::Shuffle(items);
  // A multiset ignores order but still catches a lost or doubled item.
  EXPECT_EQ(std::multiset<int>(items.begin(), items.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));

  std::vector<std::string> source{"a", "b", "c"}, working;
  // The two calls run from left to right, as they stand in a braced list. With "b" excluded the
  // working list holds "a" and "c", so two picks give both and leave it empty.
  std::set<std::string> firstRound{Extensions::PickRandomNoRepeat(source, working, {"b"}),
                                   Extensions::PickRandomNoRepeat(source, working, {"b"})};
  EXPECT_EQ(firstRound, (std::set<std::string>{"a", "c"}));
  EXPECT_TRUE(working.empty());
  Extensions::PickRandomNoRepeat(source, working, {"b"});
  EXPECT_EQ(working.size(), 1u);  // refilled, then one taken
  auto picked = Extensions::GetRandomElements(std::vector<int>{1, 2, 3, 4, 5}, 3);
  // The source has no repeated value, so three distinct results mean that no position was taken
  // twice.
  EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), 3u);
}

TEST_F(ExtensionsTest, ColumnLettersAndTextHelpers) {
  struct Case {
    std::string got, want;
  };
  // The letters count like spreadsheet columns: A is 1, Z is 26 and AA is 27. "A" plus 42 is 43,
  // which is 26 + 17, hence "AQ". "AZ" is 52, so one more carries into "BA".
  for (const Case& c : {Case{Extensions::UpperCaseAlphabeticAddition("A", 26), "AA"},
                        Case{Extensions::UpperCaseAlphabeticAddition("B", 0), "B"},
                        Case{Extensions::UpperCaseAlphabeticAddition("Z", 1), "AA"},
                        Case{Extensions::UpperCaseAlphabeticAddition("AZ", 1), "BA"},
                        Case{Extensions::UpperCaseAlphabeticAddition("A", 42), "AQ"},
                        Case{Extensions::LowerCaseAlphabeticAddition("a", 1), "b"},
                        Case{Extensions::LowerCaseAlphabeticAddition("z", 1), "aa"}}) {
    EXPECT_EQ(c.got, c.want);
  }
  EXPECT_EQ(Extensions::CountOf("a,b,,c", ','), 3);
  // Digits are indexed from the left, starting at 0: in 4725, index 2 is the 2. An index past the
  // last digit gives -1.
  EXPECT_EQ(Extensions::ReturnNumberAtIndex(4725, 2), 2);
  EXPECT_EQ(Extensions::ReturnNumberAtIndex(47, 5), -1);
  // Empty strings are skipped and not read as 0, so the result can be shorter than the input.
  EXPECT_EQ(Extensions::ParseStringListValuesToInts({"1", "", "-3"}), (std::vector<int>{1, -3}));
  auto min = Extensions::Min(std::vector<int>{5, 2, 2, 9}, [](int v) { return v; });
  // The result is optional, and -1 stands in for a missing one because it is not among the values.
  EXPECT_EQ(min.value_or(-1), 2);
}

TEST_F(ExtensionsTest, ProbabilityZeroHoldsAboutOnceInAHundred) {
  int hits = 0;
  // A chance of 0 still succeeds about once in a hundred, so around 100 hits are expected in 10000
  // draws. The standard deviation is about 10, which puts the limits five deviations away. At 99
  // each draw succeeds.
  for (int i = 0; i < 10000; ++i) hits += Extensions::ReturnProbabilityResult(0) ? 1 : 0;
  EXPECT_GT(hits, 50);
  EXPECT_LT(hits, 150);
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(Extensions::ReturnProbabilityResult(99));
}

TEST_F(ExtensionsTest, SecondCoroutineManagerDestroysItselfAndInstanceKeepsTheFirst) {
  CoroutineManager* first = CoroutineManager::Instance();
  auto* second = GameObject::Create("another")->AddComponent<CoroutineManager>();
  Ref<CoroutineManager> secondRef(second);
  // The extra manager is gone after one frame. The reference turns false on destruction, while the
  // bare pointer would dangle.
  Frames(1);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(CoroutineManager::Instance(), first);
  EXPECT_EQ(first->gameObject()->name, "CoroutineManager");
}

TEST_F(ExtensionsTest, LerpReportsProgressToOneAndCompletesOnce) {
  auto* host = CoroutineManager::Instance();
  std::vector<float> progress;
  int completed = 0;
  // With a length of zero the routine finishes inside StartRoutine: a single progress of 1 and the
  // completion, with no frame in between.
  host->StartRoutine(CoroutineManager::LerpCoroutine([&](float v) { progress.push_back(v); }, [&] { ++completed; },
                                                     nullptr, 0.0f, false));
  EXPECT_EQ(progress, std::vector<float>{1.0f});
  EXPECT_EQ(completed, 1);

  progress.clear();
  host->StartRoutine(CoroutineManager::LerpCoroutine([&](float v) { progress.push_back(v); }, [&] { ++completed; },
                                                     nullptr, 0.5f, false));
  Advance(1.0);
  EXPECT_EQ(completed, 2);
  // Half a second at 60 frames a second is 30 frames, with one progress value or more for each.
  ASSERT_GE(progress.size(), 30u);
  EXPECT_EQ(progress.front(), 0.0f);
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

  bool stop = false;
  progress.clear();
  // The routine holds references to locals of this test, so it has to end before they go out of
  // scope. Raising stop ends it long before its ten seconds are up.
  host->StartRoutine(CoroutineManager::LerpCoroutine([&](float v) { progress.push_back(v); }, [&] { ++completed; },
                                                     [&] { return stop; }, 10.0f, true));
  Advance(0.2);
  stop = true;
  Advance(0.1);
  // An interrupted routine still reports its completion.
  EXPECT_EQ(completed, 3);
  EXPECT_LT(progress.back(), 1.0f);  // interrupted: no final progress
}

TEST_F(ExtensionsTest, DelayedActionsRunAfterTheirSecondsOrFramesAndCanBeCutShort) {
  auto* host = CoroutineManager::Instance();
  int runs = 0;
  host->RunDelayedCoroutine(0.5f, [&] { ++runs; });
  // The two advances stand at 0.45 s and 0.55 s, on either side of the 0.5 s delay.
  Advance(0.45);
  EXPECT_EQ(runs, 0);
  Advance(0.1);
  EXPECT_EQ(runs, 1);
  bool cut = false;
  host->RunDelayedCoroutine(100.0f, [&] { ++runs; }, [&] { return cut; });
  Frames(2);
  cut = true;
  Frames(1);
  EXPECT_EQ(runs, 2);  // the action also runs when the wait is cut short
  // Here the action comes first and the frame count second, the reverse of the delay in seconds.
  // Two frames are too few and the third one runs it.
  host->RunDelayedInFramesCoroutine([&] { ++runs; }, 3);
  Frames(2);
  EXPECT_EQ(runs, 2);
  Frames(1);
  EXPECT_EQ(runs, 3);
}

}  // namespace
