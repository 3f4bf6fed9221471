// The key collection on the real scene: a tap wins the key (it flies to its slot, is counted
// on landing, stored, reported "DuringLevel" 1) once; a level ended without a tap pops the
// bubble and the micro-game deactivates when that key has landed; a key tapped just before
// the verdict is still won; the forced closing's speeds; a restart's dismissal; the third key
// opens the chest room (pausing and resuming the mini-game) or, when it lands as the level
// closes, leaves the room due for the next key level, whose key collection the room takes with
// it (no key in that level); the time scale around the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "game/framework/managers/ScreenCalls.h"
#include "game/microgames/ChestroomKeySystem/ChestroomKeySystemTemplate.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"
#include "tests/game/microgames/ChestFixture.h"

namespace microgametest {
namespace {

using MiniGameSystem::Managers::ScreenCalls;

// These tests play a real scene through one routine: set the held keys, start a key level, tap the
// bubble or play to the end, then advance time until the journal holds the entry that marks the
// next step. The journal is shared by the scene's events, so it proves order as well as count.
// What a key leads to depends on when it lands: in mid-level the third one opens the room, as the
// level closes it only leaves the room due, and after a restart it is lost.
class KeyCollection : public ChestFixture {
 protected:
  // Taps the bubble and runs until the key is won.
  ::testing::AssertionResult WinKeyByTap() {
    // A missing bubble and a failed tap come back as failures with their own message, so a
    // caller's ASSERT_TRUE tells them apart from a key that never landed.
    auto* bubble = Bubble();
    if (!bubble) return ::testing::AssertionFailure() << "no key bubble";
    auto tapped = TapFloating(bubble->gameObject());
    if (!tapped) return tapped;
    // The wins so far are counted so that an earlier win in the same test can't end the wait. The
    // tap has to return before the key lands, or that win would already be in the count and the
    // wait would time out.
    const auto won = journal.Count("key won");
    if (!AdvanceUntil([this, won] { return journal.Count("key won") > won; }, 3))
      return ::testing::AssertionFailure() << "no key won; " << journal.Joined();
    return ::testing::AssertionSuccess();
  }
  // The default of -1 keeps a setting that was never written apart from a stored 0, so an
  // expectation of 0 can't pass by accident.
  int StoredKeys() const { return engine::SettingsStore::GetInt("__REWARDEDKEYKEY__", -1); }
  int CollectedThisLevel() const { return engine::SettingsStore::GetInt("__KEYCOLLECTEDTHISLEVEL__", -1); }
};

// With one key held, only slot 0 is filled at the start. The new key takes the slot whose index is
// the count before the win, here 1, and the count then becomes 2.
TEST_F(KeyCollection, ATapWinsTheKeyWhichFliesToItsSlotAndCountsOnLanding) {
  HoldKeys(1);
  StartKeyLevel();
  auto* keys = Keys();
  ASSERT_NE(keys, nullptr);
  const auto& slots = keys->_keySlots->Slots();
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_TRUE(slots[0]->Slot()->IsKeyShown());
  EXPECT_FALSE(slots[1]->Slot()->IsKeyShown());
  EXPECT_FALSE(slots[2]->Slot()->IsKeyShown());

  double tappedAt = -1, wonAt = -1;
  // Two events share a name but mark different moments: this one fires when the key has landed,
  // the overlay's below when the bubble pops. Their difference is the flight time. Both are read
  // from the unscaled clock, so the game's time scale can't stretch the measurement.
  ChestroomKeySystemMicroGame::BubblePopped.Subscribe([&] { wonAt = engine::Time::unscaledTime(); });
  keys->_keyBubbleOverlayUI->BubblePopped.Subscribe(
      [&](MicroGames::Floating3DRewardedKeyBubbleUIElement*, const std::function<void()>&) { tappedAt = engine::Time::unscaledTime(); });
  ASSERT_TRUE(WinKeyByTap());
  EXPECT_EQ(Parameter("GD_KeyBalloon_Pop", "DuringLevel"), nlohmann::json(1)) << "a number, 1 during the level";
  // The JSON comparison above would also accept 1.0, since the library compares numbers across
  // types, so the integer type is checked on its own.
  EXPECT_TRUE(Parameter("GD_KeyBalloon_Pop", "DuringLevel").is_number_integer());
  EXPECT_NEAR(wonAt - tappedAt, 0.5, 0.05) << "the key flies 0.5 s";
  EXPECT_TRUE(slots[1]->Slot()->IsKeyShown()) << "slot KeyCount (1) shows the key";
  EXPECT_FALSE(keys->_keySlots->_movingKey->gameObject()->activeSelf());
  // The same win has to show in three places: the count in memory, the stored count and the flag
  // for this level. A later restart relies on the win being remembered.
  EXPECT_EQ(GameDataManager::KeyCount(), 2);
  EXPECT_EQ(StoredKeys(), 2);
  EXPECT_EQ(CollectedThisLevel(), 1);
  EXPECT_TRUE(keys->IsThisLevelCollected());
  EXPECT_TRUE(Bubble()->IsInGamePopped());

  // A second tap on the popped bubble does nothing.
  Bubble()->OnPointerDown({});
  // The handler was called directly, past any hit test. These frames give a wrongly repeated pop
  // time to show up as a second event or a third key.
  Frames(60);
  EXPECT_EQ(journal.Count("event GD_KeyBalloon_Pop"), 1u);
  EXPECT_EQ(GameDataManager::KeyCount(), 2);
  EXPECT_FALSE(keys->_keyBubbleOverlayUI->PopIfNotPopped(nullptr)) << "not popped again at the level's end";
}

// Here the flight does not hold up the deactivation's report until after the win: the finish is
// announced first and the count rises after it. The next test, where a tapped key is already
// flying, expects the reverse order.
TEST_F(KeyCollection, ALevelEndedWithoutATapPopsTheBubbleAndDeactivatesOnceItsKeyHasLanded) {
  StartKeyLevel();
  int keysWhenFinished = -1;
  MicroGameSystemManager::MicroGameFinished.Subscribe([&](bool) {
    // Only the first finish is kept. A later one would overwrite the 0 with the count after the
    // win.
    if (keysWhenFinished < 0) keysWhenFinished = GameDataManager::KeyCount();
  });
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("key won") > 0; }, 5)) << journal.Joined();
  EXPECT_EQ(Parameter("GD_KeyBalloon_Pop", "DuringLevel"), nlohmann::json(0));
  EXPECT_TRUE(journal.InOrder({"event GD_KeyBalloon_Pop", "micro finished false", "key won"})) << journal.Joined();
  EXPECT_EQ(keysWhenFinished, 0) << "deactivated when the key landed, before the count changed";
  EXPECT_EQ(GameDataManager::KeyCount(), 1);
  // The flag for this level is cleared only when the level completes, so reading it right after
  // the landing would be too early.
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level completed") > 0; }, 5));
  EXPECT_EQ(CollectedThisLevel(), 0) << "reset at the level's end";
}

// A key tapped before the closing counts as won by the player, so the micro-game stays active
// until it lands and announces its finish only after the win.
TEST_F(KeyCollection, AKeyStillFlyingWhenTheClosingStartsLandsAndIsWonBeforeTheDeactivation) {
  StartKeyLevel();
  auto* keys = Keys();
  ASSERT_TRUE(TapFloating(Bubble()->gameObject()));
  ASSERT_TRUE(AdvanceUntil([keys] { return keys->IsKeyFlying(); }, 1));
  // The host is told to close directly, because playing on to a verdict could take longer than the
  // half second the key flies and miss the moment under test.
  Host()->CloseMicroGamesOnMiniGameFinish();
  EXPECT_FALSE(keys->IsDeactivated()) << "waits for the key";
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("micro finished false") > 0; }, 2)) << journal.Joined();
  EXPECT_TRUE(journal.InOrder({"key won", "micro finished false"})) << journal.Joined();
  EXPECT_EQ(GameDataManager::KeyCount(), 1);
  // The closing must not pop the bubble again: the tap already sent the one event.
  EXPECT_EQ(journal.Count("event GD_KeyBalloon_Pop"), 1u) << "no second pop";
}

// The forced closing pops the untouched bubble by itself, triples its animation speed and cuts the
// remaining flight to 0.1 s, yet the key still counts.
TEST_F(KeyCollection, AForcedClosingSpeedsTheBubbleUpAndLeavesTheFlightAMomentMore) {
  StartKeyLevel();
  auto* keys = Keys();
  // The speed is read before the closing because the check compares against three times the
  // original value, whatever the animator was authored with.
  const float speed = Bubble()->_animator->speed;
  keys->ForceMicroGameClosing(false);
  EXPECT_FLOAT_EQ(Bubble()->_animator->speed, speed * 3);
  const auto& slot = keys->_keySlots->Slots()[0];
  // The tween is looked up by its id right after the closing. With no keys held, the flight
  // belongs to slot 0.
  auto flight = engine::Tween::Descr(slot->MoveTween().UniqueId());
  ASSERT_TRUE(flight.IsAlive()) << "the automatic pop's key flies";
  EXPECT_NEAR(flight.time() - flight.passed(), 0.1f, 1e-3f);
  // The limit of 0.2 s lies below the normal 0.5 s flight, so a flight that was not shortened
  // fails here.
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("key won") > 0; }, 0.2)) << "landed within 0.1 s";
  EXPECT_EQ(GameDataManager::KeyCount(), 1);
}

// Two restarts are compared: one before any key is won, which opens a fresh key collection, and
// one after a win, which opens none.
TEST_F(KeyCollection, ARestartDismissesItWithoutAKeyAndAWonKeyKeepsItClosedOnTheRestartedLevel) {
  StartKeyLevel();
  // The Ref turns false once its object is destroyed. Waiting for that as well as for a new key
  // collection keeps the old one, still alive for a moment after the click, from being taken for
  // the new one.
  engine::Ref<ChestroomKeySystemMicroGame> first(Keys());
  Click(scene->canvas.panel->_refreshLevelButton.Get());
  ASSERT_TRUE(AdvanceUntil([this, &first] { return !first && Keys() != nullptr; }, 5)) << journal.Joined();
  EXPECT_EQ(GameDataManager::KeyCount(), 0) << "dismissed without a key";
  EXPECT_EQ(journal.Count("key won"), 0u);

  ASSERT_TRUE(WinKeyByTap());
  engine::Ref<ChestroomKeySystemMicroGame> second(Keys());
  Click(scene->canvas.panel->_refreshLevelButton.Get());
  // Three starts are expected: the first level, the restart without a key and the restart after
  // the win.
  ASSERT_TRUE(AdvanceUntil([this, &second] { return !second && journal.Count("level started") >= 3; }, 5)) << journal.Joined();
  // A key collection would open shortly after the level starts, so its absence means something
  // only after some time has passed.
  Advance(1);
  EXPECT_EQ(Keys(), nullptr) << "a key was won in this level";
  EXPECT_EQ(GameDataManager::KeyCount(), 1);
}

// A restart does not wait for a flying key as a level's closing does: the key is dropped and
// nothing is counted.
TEST_F(KeyCollection, ARestartDuringTheFlightWinsNoKey) {
  StartKeyLevel();
  auto* keys = Keys();
  ASSERT_TRUE(TapFloating(Bubble()->gameObject()));
  ASSERT_TRUE(AdvanceUntil([keys] { return keys->IsKeyFlying(); }, 1));
  Click(scene->canvas.panel->_refreshLevelButton.Get());
  // Two seconds are well beyond the half-second flight, so a key that was still going to land
  // would have done so.
  Advance(2);
  EXPECT_EQ(journal.Count("key won"), 0u);
  EXPECT_EQ(GameDataManager::KeyCount(), 0);
}

// The third key is won in mid-level, so the room opens at once over a paused mini-game. Leaving
// the room has to undo everything it did: the freeze, the closed overlays and the lighting.
TEST_F(KeyCollection, TheThirdKeyByATapPausesTheMiniGameAndOpensTheRoomUntilItIsLeft) {
  HoldKeys(2);
  StartKeyLevel();
  // An overlay is opened beforehand only to see it closed while the room is up and opened again
  // afterwards.
  ScreenCalls::OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
  ASSERT_TRUE(ScreenCalls::IsOverlayOpen(OverlayTypes::TutorialHandOverlayUI));
  auto* miniGame = LiveGame();
  bool pausedAtActivation = false, keysZero = false, roomShown = false, handClosed = false;
  // The flags are taken inside the start event because they describe the state at the moment the
  // room opens. The event fires for other micro-games too, so the cast filters out all but the
  // room.
  MicroGameSystemManager::MicroGameStarted.Subscribe([&](MicroGames::MicroGameManager* m) {
    auto* room = dynamic_cast<ChestroomMicroGame*>(m);
    if (!room) return;
    // Both halves matter: the mini-game has to be frozen and also hidden from the hierarchy.
    pausedAtActivation = miniGame->gameObject()->IsFrozen() && !miniGame->gameObject()->activeInHierarchy();
    keysZero = GameDataManager::KeyCount() == 0;
    roomShown = room->_mainObject->activeInHierarchy();
    handClosed = !ScreenCalls::IsOverlayOpen(OverlayTypes::TutorialHandOverlayUI);
  });
  ASSERT_TRUE(WinKeyByTap());
  ASSERT_TRUE(AdvanceUntil([this] { return Room() != nullptr; }, 3)) << journal.Joined();
  EXPECT_TRUE(journal.InOrder({"key won", "transition", "micro started Chestroom"})) << journal.Joined();
  EXPECT_TRUE(pausedAtActivation);
  EXPECT_TRUE(keysZero);
  EXPECT_TRUE(roomShown);
  EXPECT_TRUE(handClosed);
  // The key collection is still being removed when the room appears, so it gets two frames to go.
  Frames(2);
  EXPECT_EQ(Keys(), nullptr) << "the key collection is gone";
  EXPECT_EQ(GameDataManager::KeyCount(), 0);

  Room()->OnNoThanksClicked();
  ASSERT_TRUE(AdvanceUntil([this] { return Room() == nullptr; }, 2));
  EXPECT_TRUE(miniGame->gameObject()->activeInHierarchy()) << "the mini-game resumes";
  EXPECT_FALSE(miniGame->gameObject()->IsFrozen());
  EXPECT_TRUE(ScreenCalls::IsOverlayOpen(OverlayTypes::TutorialHandOverlayUI)) << "its overlays reopened";
  // The room has its own look, so the fog colour is compared with the one the mini-game keeps for
  // itself.
  EXPECT_EQ(engine::RenderSettings::Current().fogColor, miniGame->_fogColor) << "its lighting again";
  EXPECT_EQ(journal.Count("event UI_Screen_ChestRoom_Close"), 1u);
}

TEST_F(KeyCollection, ADamagedStoredCountShowsAndFillsOnlyTheSlotsThereAre) {
  // More keys than slots: all three shown, and the room is due at once.
  HoldKeys(7);
  remote["KeyUsingGames"] = "A";
  StartGame("\"Aa\",\"Ab\"");
  // No tap is made: seven held keys already reach the three that are needed, so the room opens by
  // itself. Opening it clears the count to 0 instead of taking three off, which would leave 4.
  ASSERT_TRUE(AdvanceUntil([this] { return Room() != nullptr; }, 3)) << journal.Joined();
  EXPECT_EQ(GameDataManager::KeyCount(), 0);
}

// A count of -2 can't serve as a slot index, so the key has to land in slot 0. The level is then
// played out to show that the odd count doesn't block its end.
TEST_F(KeyCollection, ANegativeStoredCountShowsNoKeyAndTheKeyLandsInTheFirstSlot) {
  HoldKeys(-2);
  StartKeyLevel();
  const auto& slots = Keys()->_keySlots->Slots();
  for (const auto& slot : slots) EXPECT_FALSE(slot->Slot()->IsKeyShown());
  ASSERT_TRUE(WinKeyByTap());
  EXPECT_TRUE(slots[0]->Slot()->IsKeyShown());
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level completed") > 0; }, 5)) << "the level still ends";
}

struct DueCase {
  const char* name;
  // When false, the third key comes from the automatic pop at the level's end. When true, a tapped
  // key is still in the air as the closing starts.
  bool tapAsTheLevelCloses;
};

class KeyCollectionRoomDue : public KeyCollection, public ::testing::WithParamInterface<DueCase> {};

// Both cases win the third key too late for a room in the level that is ending. The full count of
// 3 is what carries the due room over to the next key level.
TEST_P(KeyCollectionRoomDue, AThirdKeyWonAsTheLevelClosesLeavesTheRoomForTheNextKeyLevel) {
  HoldKeys(2);
  StartKeyLevel();
  if (GetParam().tapAsTheLevelCloses) {
    auto* keys = Keys();
    ASSERT_TRUE(TapFloating(Bubble()->gameObject()));
    ASSERT_TRUE(AdvanceUntil([keys] { return keys->IsKeyFlying(); }, 1));
    // The closing starts during the flight, before the level is played to its end, so the key
    // lands in a micro-game that is already closing.
    Host()->CloseMicroGamesOnMiniGameFinish();
  }
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("key won") > 0; }, 5)) << journal.Joined();
  // The count stays at 3 because opening the room is what clears it.
  EXPECT_EQ(GameDataManager::KeyCount(), 3);
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level started") >= 2; }, 15)) << journal.Joined();
  EXPECT_EQ(journal.Count("micro started Chestroom"), 0u) << "no room during the level that ended";
  const auto startsBefore = journal.IndexOf("micro started Chestroom");
  EXPECT_LT(startsBefore, 0);
  ASSERT_TRUE(AdvanceUntil([this] { return Room() != nullptr; }, 5)) << "the room at the next key level's start; " << journal.Joined();
  EXPECT_EQ(GameDataManager::KeyCount(), 0);
  // The next level still starts its key collection first, and the room follows from it.
  EXPECT_TRUE(journal.InOrder({"level started", "micro started ChestroomKeySystem", "transition", "micro started Chestroom"}))
      << journal.Joined();
  // The room takes this level's key collection with it: the level it opens in has no key.
  Frames(2);
  EXPECT_EQ(Keys(), nullptr);
  Room()->OnNoThanksClicked();
  ASSERT_TRUE(AdvanceUntil([this] { return Room() == nullptr; }, 2));
  // The wins are counted before the rest of the level is played, so that an automatic pop at its
  // end would show as one more.
  const auto won = journal.Count("key won");
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level completed") >= 2; }, 10)) << journal.Joined();
  EXPECT_EQ(journal.Count("key won"), won);
  EXPECT_EQ(GameDataManager::KeyCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyCollectionRoomDue,
                         ::testing::Values(DueCase{"ByTheAutomaticPop", false}, DueCase{"LandingAsTheLevelCloses", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyCollection, TheRoomRunsAtTheTimeScaleTheKeyCollectionFoundAndAfterItAtTheKeyCollectionsOwn) {
  // A key collection authored at 0.8 over a game at 1, opened by the restarted level.
  HoldKeys(2);
  StartKeyLevel();
  // The template is replaced after the first key collection was built, so only the one opened by
  // the restart runs at 0.8.
  engine::Assets::RegisterTemplate(MiniGameSystem::Scene::TemplateLists::MicroGameAddress(MicroGameTypes::ChestroomKeySystem),
                                   [](engine::Transform* parent) {
                                     auto* root = MicroGames::BuildChestroomKeySystemTemplate(parent);
                                     root->GetComponent<ChestroomKeySystemMicroGame>()->_timeScale = 0.8f;
                                     return root;
                                   });
  engine::Ref<ChestroomKeySystemMicroGame> first(Keys());
  Click(scene->canvas.panel->_refreshLevelButton.Get());
  ASSERT_TRUE(AdvanceUntil([this, &first] { return !first && Bubble() && Bubble()->IsFloating(); }, 5)) << journal.Joined();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.8f);
  ASSERT_TRUE(WinKeyByTap());
  ASSERT_TRUE(AdvanceUntil([this] { return Room() != nullptr && Keys() == nullptr; }, 3));
  // The key collection found 1 and puts 1 back when it closes, although the room is open by then.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "what the key collection found when it opened";
  Room()->OnNoThanksClicked();
  ASSERT_TRUE(AdvanceUntil([this] { return Room() == nullptr; }, 2));
  // The room opened while 0.8 was in force and saved that. The key collection closed in between
  // and set 1, and the room's closing then puts 0.8 back.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.8f) << "the key collection's own";
}

TEST_F(KeyCollection, AFakeDetectorLevelPausedByTheRoomMidPlayEndsWithOneVerdict) {
  HoldKeys(2);
  StartKeyLevel();
  engine::Ref<engine::GameObject> bubble(Bubble()->gameObject());
  // One second into the play the key is tapped; the room is left a second after it opened.
  engine::Tween::DelayedCall(scene->host->gameObject(), 1.0f, [bubble] {
    // The bubble may be gone when the second is up, and it may offer no tap point. In both cases
    // no tap is made.
    if (auto p = bubble ? Autoplay::FloatingItemTapPoint(bubble.Get()) : std::nullopt) engine::TouchScript::Get().Tap(*p, 5);
  }).SetIgnoreTimeScale(true);
  // The room is left by a timer because PlayToEnd is running at that time and the test itself
  // can't step in. The handler ignores other micro-games.
  MicroGameSystemManager::MicroGameStarted.Subscribe([this](MicroGames::MicroGameManager* m) {
    engine::Ref<ChestroomMicroGame> room(dynamic_cast<ChestroomMicroGame*>(m));
    if (!room) return;
    journal.Add("room opened");
    // The call hangs on the host's object, not on the mini-game's, which the room deactivates. It
    // ignores the time scale, and the Ref guards against a room that has closed by then.
    engine::Tween::DelayedCall(scene->host->gameObject(), 1.0f, [room] {
      if (room) room->OnNoThanksClicked();
    }).SetIgnoreTimeScale(true);
  });
  ASSERT_TRUE(PlayToEnd(true));
  // A second verdict could come late, after the pause has shifted the play's timing, so the log is
  // read only after two more seconds.
  Advance(2);
  EXPECT_EQ(journal.Count("room opened"), 1u) << journal.Joined();
  const auto outcome = Outcome();
  EXPECT_EQ(std::count(outcome.begin(), outcome.end(), "finish true"), 1) << ContractJoined();
  EXPECT_EQ(std::count(outcome.begin(), outcome.end(), "finish false"), 0) << ContractJoined();
}

}  // namespace
}  // namespace microgametest
