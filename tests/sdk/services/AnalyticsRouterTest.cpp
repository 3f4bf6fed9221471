// The analytics router: platforms, numbering within the session, game-progress parameters
// and the caller's dictionary.
#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "sdk/core/data/GlobalData.h"
#include "sdk/core/utilities/instanced/TouchTrackingUtility.h"
#include "sdk/services/analytics/AnalyticsPayloads.h"
#include "sdk/services/analytics/InGameAnalyticsImplementationTests.h"
#include "tests/sdk/services/ServicesIFixture.h"

using namespace com::quillop::sdk;
namespace ps = platform::services;
using utilities::instanced::TouchTrackingUtility;

namespace {

// Listeners on the routed event names turn what the router sends into data the tests can read.
// Each delivery adds a "name:event" line to the journal and a full copy to routed. A test may hand
// over game hooks, then sends events through QuillopSDK and compares the journal for destination
// and order, or the parameters of the last routed event for content.
class AnalyticsRouter : public servicestest::ServicesIFixture {
 protected:
  void SetUp() override {
    ServicesIFixture::SetUp();
    // "All" is followed as if it were a platform of its own, so an event wrongly sent to a
    // platform with that name would show up as an extra journal entry.
    for (const char* platform : {"FIREBASE", "GAME_ANALYTICS", "All"}) Follow(std::string(QuillopEvent::InternalAnalytic::EventOccuredForPlatform) + platform);
    Follow(std::string(QuillopEvent::InternalAnalytic::EventOccuredForAllPlatforms));
  }
  // The name is captured by value because the listener is still called after this method has
  // returned, when the temporary string passed in is gone. An event "E" for one platform is
  // journalled as "InternalAnalytic_EventOccuredForPlatform_FIREBASE:E".
  void Follow(const std::string& routedName) {
    QuillopSDK::AddListener(routedName, SdkObjectCallback(
                                            [this, routedName](const std::any& payload) {
                                              const auto& e = std::any_cast<const RoutedAnalyticEvent&>(payload);
                                              journal.Add(routedName + ":" + e.eventName);
                                              // The reference points into the payload, so a copy
                                              // is kept for checks made after the callback has
                                              // ended.
                                              routed.push_back(e);
                                            },
                                            this));
  }
  // The hooks answer with fixed values captured by value, so they stay usable after this method
  // returns. Without the third argument the extras hook returns a null dictionary.
  void GiveGameHooks(int levelIndex, std::string tag, SdkDictionary extra = nullptr) {
    InGameAnalyticsProvider::RegisterGameHooks([levelIndex] { return levelIndex; }, [tag] { return tag; },
                                               [extra] { return extra; });
  }
  SdkDictionary Progress() { return SdkDictionary{{"WithGameProgress", true}}; }
  // At least one event must have been routed. The reference points into the vector, so sending
  // another event can invalidate it; call this again after each send.
  const SdkDictionary& LastParameters() const { return routed.back().parameters; }
  std::vector<RoutedAnalyticEvent> routed;
};

// The expected list is the whole journal for one send, in order. An empty list means the event
// reached none of the followed names.
struct PlatformCase {
  const char* name;
  SdkDictionary options;
  std::vector<std::string> expected;
};

TEST_F(AnalyticsRouter, EventsGoToTheSelectedPlatforms) {
  const std::string all = "InternalAnalytic_EventOccuredForAllPlatforms:E";
  const std::string firebase = "InternalAnalytic_EventOccuredForPlatform_FIREBASE:E";
  const std::string gameAnalytics = "InternalAnalytic_EventOccuredForPlatform_GAME_ANALYTICS:E";
  // Null options and options without "SelectedPlatforms" both mean all platforms, while an empty
  // array is a real choice of none. With two names the deliveries follow the order of the list,
  // not a fixed platform order.
  const PlatformCase cases[] = {
      {"no options", nullptr, {all}},
      {"other options only", SdkDictionary{{"Other", 1}}, {all}},
      {"one platform", SdkDictionary{{"SelectedPlatforms", {"FIREBASE"}}}, {firebase}},
      {"all by name", SdkDictionary{{"SelectedPlatforms", {"All"}}}, {all}},
      {"none", SdkDictionary{{"SelectedPlatforms", SdkDictionary::array()}}, {}},
      {"two in order", SdkDictionary{{"SelectedPlatforms", {"GAME_ANALYTICS", "FIREBASE"}}}, {gameAnalytics, firebase}},
  };
  for (const auto& c : cases) {
    // The journal is emptied for each case, otherwise the entries of earlier cases would count
    // against this one.
    journal.Clear();
    QuillopSDK::SendAnalyticEvent("E", nullptr, c.options);
    EXPECT_EQ(journal.entries(), c.expected) << c.name;
  }
}

TEST_F(AnalyticsRouter, EventsAreNumberedWithinTheSession) {
  QuillopSDK::SendAnalyticEvent("First");
  QuillopSDK::SendAnalyticEvent("Second", SdkDictionary{{"k", 1}});
  ASSERT_EQ(routed.size(), 2u);
  // Whole dictionaries are compared, so an unexpected extra key fails too. An event sent without
  // parameters still gets a dictionary holding the two numbering keys.
  EXPECT_EQ(routed[0].parameters, (SdkDictionary{{"session_num", 0}, {"sequence_id", 0}}));
  EXPECT_EQ(routed[1].parameters, (SdkDictionary{{"k", 1}, {"session_num", 0}, {"sequence_id", 1}}));
}

// Numbering and progress values go into a copy, so other listeners of the same event see only what
// the caller passed. Events that bring a numbering key themselves, or options of the wrong type,
// are dropped with nothing routed.
TEST_F(AnalyticsRouter, TheCallersDictionaryIsRoutedAsACopyAndNumberingKeysAreRefused) {
  ExpectErrors();
  SdkDictionary seenByLaterListener;
  // This listener receives the unrouted event. If the router wrote into the shared payload, the
  // level and numbering keys would appear here beside "a".
  QuillopSDK::AddListener(QuillopEvent::InternalAnalytic::EventOccured,
                          SdkObjectCallback(
                              [&](const std::any& payload) {
                                seenByLaterListener = std::any_cast<const AnalyticEventData&>(payload).parameters;
                              },
                              this));
  GiveGameHooks(4, "L4");
  QuillopSDK::SendAnalyticEvent("Mine", SdkDictionary{{"a", 1}}, Progress());
  EXPECT_EQ(seenByLaterListener, (SdkDictionary{{"a", 1}}));
  EXPECT_TRUE(LastParameters().contains("LevelIndex"));

  // Emptied so that the checks for an empty list speak only of the refused events.
  routed.clear();
  // Either numbering key alone is enough for a refusal.
  QuillopSDK::SendAnalyticEvent("Numbered", SdkDictionary{{"sequence_id", 5}});
  QuillopSDK::SendAnalyticEvent("Numbered", SdkDictionary{{"session_num", 5}});
  EXPECT_TRUE(routed.empty());
  EXPECT_TRUE(log.ContainsError("already holds \"session_num\" or \"sequence_id\""));

  // The progress option has to be a boolean and the platform choice a list, so the text "yes" and
  // the bare text "FIREBASE" are each refused rather than interpreted.
  QuillopSDK::SendAnalyticEvent("BadOption", nullptr, SdkDictionary{{"WithGameProgress", "yes"}});
  QuillopSDK::SendAnalyticEvent("BadOption", nullptr, SdkDictionary{{"SelectedPlatforms", "FIREBASE"}});
  EXPECT_TRUE(routed.empty());
  // A refused event does not use up a number.
  QuillopSDK::SendAnalyticEvent("Next");
  // "Mine" took number 0 and the four refused events took none, so this event gets 1.
  EXPECT_EQ(LastParameters()["sequence_id"], 1);
}

// Three sources can supply the same key: the values built from the hooks are weakest, the game's
// extras replace them, and the caller's own entries win over both.
TEST_F(AnalyticsRouter, GameProgressAddsTheGamesValuesWithoutReplacingTheCallers) {
  GiveGameHooks(3, "Level_03", SdkDictionary{{"Extra", "x"}, {"LevelTag", "fromExtra"}});
  QuillopSDK::SendAnalyticEvent("Plain", nullptr, SdkDictionary{{"WithGameProgress", false}});
  // An explicit false counts as not asking for progress; the two entries are the session and
  // sequence numbers.
  EXPECT_EQ(LastParameters().size(), 2u);

  QuillopSDK::SendAnalyticEvent("Progress", SdkDictionary{{"LevelIndex", 99}}, Progress());
  const auto& p = LastParameters();
  // The caller's 99 stands against the 3 from the level hook.
  EXPECT_EQ(p["LevelIndex"], 99);
  EXPECT_EQ(p["LevelTag"], "fromExtra");  // the game's extras replace the built values
  EXPECT_EQ(p["Extra"], "x");
  // No level update has been recorded in this test, so there is no previous level and -1 is given.
  EXPECT_EQ(p["PrevOppLevelIndex"], -1);
  EXPECT_EQ(p["TriggerAction"], InGameAnalyticsProvider::NO_CLICKS_YET);

  QuillopSDK::SendAnalyticEvent("Progress", nullptr, Progress());
  // Without a caller's entry the hook's value is used, which also shows that the earlier 99 was
  // not remembered.
  EXPECT_EQ(LastParameters()["LevelIndex"], 3);
}

// An exception in a hook must not stop the event. A failing level hook leaves its key out, a
// failing tag hook gives "-1", and failing extras add nothing.
TEST_F(AnalyticsRouter, FailingGameHooksGiveTheDefaults) {
  InGameAnalyticsProvider::RegisterGameHooks([]() -> int { throw std::runtime_error("no session"); },
                                             []() -> std::string { throw std::runtime_error("no session"); },
                                             []() -> SdkDictionary { throw std::runtime_error("no session"); });
  QuillopSDK::SendAnalyticEvent("Early", nullptr, Progress());
  const auto& p = LastParameters();
  EXPECT_FALSE(p.contains("LevelIndex"));
  EXPECT_EQ(p["LevelTag"], "-1");
  EXPECT_EQ(p["PrevOppLevelIndex"], -1);
  EXPECT_EQ(p.size(), 5u);  // TriggerAction, PrevOppLevelIndex, LevelTag and the numbering

  // With no hooks handed over at all the same defaults hold.
  InGameAnalyticsProvider::RegisterGameHooks(nullptr, nullptr, nullptr);
  QuillopSDK::SendAnalyticEvent("Early", nullptr, Progress());
  EXPECT_FALSE(LastParameters().contains("LevelIndex"));
  EXPECT_EQ(LastParameters()["LevelTag"], "-1");
}

// Each update moves the recorded level to the previous one and then records the current level.
// Here the recorded level goes 1, 2, 5, so the previous level is 1 after the interstitial
// opportunity and 2 after the rewarded one.
TEST_F(AnalyticsRouter, ThePreviousOpportunityLevelIsTheLevelBeforeTheLastUpdate) {
  int level = 1;
  // The level is captured by reference, so the assignments below change what the hook answers at
  // the next update.
  InGameAnalyticsProvider::RegisterGameHooks([&] { return level; }, [] { return std::string("tag"); }, nullptr);
  QuillopSDK::TrackLevelStart();  // the first start records level 1
  level = 2;
  QuillopSDK::SendSDKEvent(QuillopEvent::InternalAnalytic::OnAdIntOpp);
  QuillopSDK::SendAnalyticEvent("E", nullptr, Progress());
  EXPECT_EQ(LastParameters()["PrevOppLevelIndex"], 1);
  level = 5;
  QuillopSDK::SendSDKEvent(QuillopEvent::InternalAnalytic::OnAdRewOPP);
  QuillopSDK::SendAnalyticEvent("E", nullptr, Progress());
  EXPECT_EQ(LastParameters()["PrevOppLevelIndex"], 2);
  // The recorded level is already 5 while the event above still reported 2 as the previous one.
  EXPECT_EQ(GlobalData::Get(InGameAnalyticsProvider::LEVEL_INDEX_KEY)->GetData<int>(), 5);
}

// The trigger is named by the path of the object that handles the press. The simulated raycast
// hits the label, but only the button passes the handler check, so the name ends at "PlayButton"
// and leaves the label out.
TEST_F(AnalyticsRouter, ATouchedButtonNamesTheTriggerWhileDownAndAfterItIsLifted) {
  auto* panel = engine::GameObject::Create("Panel");
  auto* button = engine::GameObject::Create("PlayButton", panel->transform());
  auto* label = engine::GameObject::Create("Label", button->transform());
  int touches = 0;
  InGameAnalyticsProvider::SetEventSystem(InGameAnalyticsProvider::EventSystem{
      [&] { return touches; },
      [&](int) {
        InGameAnalyticsProvider::TouchPointerData data;
        data.currentRaycast = label;
        data.pointerPress = button;
        return std::optional(data);
      },
      [&](const engine::GameObject& o, InGameAnalyticsProvider::HandlerKind kind) {
        return &o == button && kind == InGameAnalyticsProvider::HandlerKind::Button;
      }});
  // The count is raised before the touch-down signal and lowered after the touch-up signal, so
  // both signals arrive while the event system still reports a touch.
  touches = 1;
  TouchTrackingUtility::TouchDownTracked.Raise(1);
  QuillopSDK::SendAnalyticEvent("Down", nullptr, Progress());
  EXPECT_EQ(LastParameters()["TriggerAction"], "Panel/PlayButton");

  TouchTrackingUtility::TouchUpTracked.Raise(1);
  touches = 0;
  QuillopSDK::SendAnalyticEvent("Up", nullptr, Progress());
  // With no finger down the name comes from the cache, and the prefix tells it apart from a live
  // one.
  EXPECT_EQ(LastParameters()["TriggerAction"], "[CachedTrack(Up)]Panel/PlayButton");

  // A press on nothing clears the cached name.
  InGameAnalyticsProvider::SetEventSystem(InGameAnalyticsProvider::EventSystem{
      [] { return 0; }, [](int) { return std::optional(InGameAnalyticsProvider::TouchPointerData{}); }, nullptr});
  TouchTrackingUtility::TouchDownTracked.Raise(1);
  QuillopSDK::SendAnalyticEvent("Nothing", nullptr, Progress());
  // The key is missing altogether here, unlike the case where nothing has been pressed yet, which
  // gives NO_CLICKS_YET.
  EXPECT_FALSE(LastParameters().contains("TriggerAction"));
}

// The markers come back in the order level, tag, extras, so one index pairs a passing marker, a
// failing marker and its message. The values -1, empty text and null count as not implemented.
TEST_F(AnalyticsRouter, ImplementationMarkersJudgeTheGamesOperations) {
  // The extras operation returns an empty object, which passes; only a null dictionary is taken as
  // a missing implementation.
  auto passing = InGameAnalyticsImplementationTests::CreateMarkers([] { return 2; }, [] { return std::string("L"); },
                                                                   [] { return SdkDictionary::object(); });
  auto failing = InGameAnalyticsImplementationTests::CreateMarkers([] { return -1; }, [] { return std::string(); },
                                                                   [] { return SdkDictionary(); });
  const char* failures[] = {"Returned -1 (Not Implemented)!", "Returned \"\" (Not Implemented)!",
                            "Returned null (Not Implemented)!"};
  for (std::size_t i = 0; i < 3; ++i) {
    // One string serves both calls, so a failing marker has to overwrite the "Implemented" left by
    // the passing one.
    std::string message;
    EXPECT_TRUE(passing[i]->TestImplementation({}, message));
    EXPECT_EQ(message, "Implemented");
    EXPECT_FALSE(failing[i]->TestImplementation({}, message));
    EXPECT_EQ(message, failures[i]);
  }
}

}  // namespace
