/*
 * Replaces the outside of the game with test doubles and then builds the real managers on top of
 * them. SDK functions are bound by name, SDK events are recorded from the bus, and screen calls go
 * to bindings that note what was asked for; much of this lands in one shared journal, so a test
 * can check order across all of them. SetUp installs the doubles and templates but no scene. A
 * test first changes the public settings it needs, then calls StartGame, which raises remote
 * configuration, builds the scene and runs a few frames. Nothing answers an ad request by itself:
 * the test raises the matching event.
 */
#pragma once
// The game scene on a fresh engine with the SDK foundation started: the root with its
// managers, both template lists, a recording mini-game template for every mini-game kind,
// a scriptable interstitial (in gap, ready) and a journal of what the road did, in order.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/config/GameConfig.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/gamedata/LevelIDs.h"
#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/framework/managers/AssetsManager.h"
#include "game/framework/managers/ConnectionCheckerManager.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/framework/managers/NoTouchInterstitialManager.h"
#include "game/framework/managers/RateUsManager.h"
#include "game/framework/managers/ScreenCalls.h"
#include "game/framework/managers/TemplateMiniGameManager.h"
#include "game/framework/managers/TutorialManager.h"
#include "game/microgames/MicroGameSystemManager.h"
#include "game/ui/overlays/TutorialHandOverlayUI.h"
#include "game/framework/ui/UITypes.h"
#include "game/ui/panels/GamePanelUI.h"
#include "game/ui/popups/NoConnectionPopupUI.h"
#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/QuillopSDK.h"
#include "tests/sdk/core/SdkFixture.h"

namespace roadtest {

using namespace MiniGameSystem;
using namespace MiniGameSystem::Managers;
using com::quillop::sdk::QuillopSDK;
using Config::GameConfig;
using GameData::LevelIDs;
using UI::Panels::GamePanelUI;
using GameData::MiniGameTypes;

// The tests' mini-game: the template mini-game whose hooks write into the journal, with the
// flags a test sets on its template.
class RecordingMiniGame : public TemplateMiniGameManager {
 public:
  // The defaults describe a plain game with no fail screen, no restart system of its own and a
  // visible restart button.
  struct Flags {
    bool failScreen = false;
    bool ownRestart = false;
    bool hideRestart = false;
    int endGameScore = 0;
  };
  // Static because the engine creates the mini-games from templates, where a test has no instance
  // to hand a journal to. The fixture sets it in SetUp and clears it in TearDown.
  static inline testsupport::Journal* journal = nullptr;
  // Keyed by the numeric value of the mini-game type and read when a template is built, so an
  // entry must be there before that game is loaded. Changing it later does not touch a live game.
  static inline std::map<int, Flags> flagsByType;

  // This instance's own copy, taken in BuildMiniGame.
  Flags flags;

  bool HasFailScreen() const override { return flags.failScreen; }
  bool HideRestartButton() const override { return flags.hideRestart; }
  bool HasOwnRestartSystem() const override { return flags.ownRestart; }
  // Writes the level index and whether the object was active at that moment, for example "hook
  // before-activated 0 inactive". This lets a test pin down on which side of the activation the
  // hook runs.
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override {
    Add("hook before-activated " + std::to_string(miniGameLevelIndex) + (gameObject()->activeSelf() ? " active" : " inactive"));
  }
  void OnJustAfterMiniGameActivated() override { Add("hook after-activated"); }
  void OnJustBeforeMiniGameDeActivated() override { Add("hook before-deactivated"); }
  void OnJustAfterMiniGameDeActivated() override { Add("hook after-deactivated"); }
  void HandleRewardedObject() override { Add("hook rewarded-object"); }

 private:
  // Does nothing without a journal, so hooks that run after TearDown has cleared the pointer are
  // harmless.
  static void Add(const std::string& entry) {
    if (journal) journal->Add(entry);
  }
};

class LevelRoadFixture : public sdktest::SdkFixture {
 protected:
  static constexpr const char* MiniGameListAddress = "Lists/MiniGames";
  static constexpr const char* MicroGameListAddress = "Lists/MicroGames";

  // Turns type 3 into "MiniGames/3". Registration, the template list and the helpers that break a
  // template all use it, so they agree on the address.
  static std::string TemplateAddress(int type) { return "MiniGames/" + std::to_string(type); }

  // The base class goes first because the bindings and listeners need the engine and the SDK it
  // starts. All doubles are in place before any scene exists, so the managers meet them from their
  // first call.
  void SetUp() override {
    SdkFixture::SetUp();
    RecordingMiniGame::journal = &journal;
    BindMediation();
    BindScreens();
    RecordBus();
    RegisterTemplates();
    // Authors one level for each level id, in id order. A test can change the list until
    // CreateRoot copies it.
    for (int i = 0; i < GameData::LevelIDsCount; ++i) {
      const auto id = static_cast<LevelIDs>(i);
      // A game code that has no mini-game type falls back to FakeDetector, so each level has a
      // type whose template is registered.
      const auto type = GameData::MiniGameTypeOfGameCode(GameData::GameCode(id)).value_or(MiniGameTypes::FakeDetector);
      // The last argument cycles through 0 to 6, so i = 9 gives 2.
      authoredLevels.emplace_back(std::string(GameData::ToString(id)), id, type, i % 7);
    }
  }

  // Clears the journal pointer and the screen bindings before the base class tears down, because
  // both lead back into this fixture and must not be used once it is gone.
  void TearDown() override {
    RecordingMiniGame::journal = nullptr;
    ScreenCalls::Unbind();
    SdkFixture::TearDown();
  }

  // ---- the SDK side ----

  bool interstitialInGap = false;
  // The bound functions read these members on each call, so a test can change the answer in the
  // middle of a run.
  bool interstitialReady = false;
  int interstitialRequests = 0;
  std::vector<std::string> rewardedRequests;
  // While this is false, consent checks are parked in waitingForConsent. Setting it to true later
  // does not release them; the test runs the parked actions itself.
  bool consentGiven = true;
  // A key that is absent here yields the default passed by the caller, so an empty map behaves
  // like a configuration with no values.
  std::map<std::string, std::string> remoteStrings;
  std::map<std::string, bool> remoteBools;
  std::vector<std::function<void()>> waitingForConsent;

  // The names and parameter types must match what the SDK looks up. The functions capture the
  // fixture and read its members, so they are valid only as long as it lives.
  void BindMediation() {
    using com::quillop::sdk::FunctionBinder;
    FunctionBinder::Bind("MediationQ_IsInterstitialAdReady", [this] { return interstitialReady; });
    FunctionBinder::Bind("MediationQ_IsInterstitialAdInGap", [this] { return interstitialInGap; });
    FunctionBinder::Bind("MediationQ_AreInterstitialAdsDisabled", [] { return false; });
    // Counts and journals the request and does no more. The ad stays pending until the test calls
    // RaiseHidden or RaiseDisplayFailed.
    FunctionBinder::Bind("MediationQ_ShowInterstitialAd", [this](std::string) {
      ++interstitialRequests;
      journal.Add("interstitial requested");
    });
    // The result is equally left to the test, which sends it with RaiseRewarded and can take the
    // placement from this list.
    FunctionBinder::Bind("MediationQ_ShowRewardedAd", [this](std::string placement) {
      rewardedRequests.push_back(placement);
    });
    FunctionBinder::Bind("RC_GetString", [this](std::string key, std::string def) {
      auto it = remoteStrings.find(key);
      return it == remoteStrings.end() ? def : it->second;
    });
    // Integers cannot be scripted: the caller's default comes back for each key.
    FunctionBinder::Bind("RC_GetInt", [](std::string, int def) { return def; });
    FunctionBinder::Bind("RC_GetBool", [this](std::string key, bool def) {
      auto it = remoteBools.find(key);
      return it == remoteBools.end() ? def : it->second;
    });
    // With consent the action runs at once, inside the call. Otherwise it is kept and the caller
    // carries on without it.
    FunctionBinder::Bind("Privacy_ConsentCheckAction", [this](std::function<void()> action) {
      if (consentGiven)
        action();
      else
        waitingForConsent.push_back(std::move(action));
    });
  }

  // The event carries a string, here an empty one, because listeners expect a payload of that
  // type.
  void RaiseHidden() { QuillopSDK::SendSDKEvent("MediationInt_OnAdHiddenEvent", std::string()); }
  void RaiseDisplayFailed() { QuillopSDK::SendSDKEvent("MediationInt_OnAdDisplayFailedEvent", std::string("error")); }
  void RaiseRemoteConfig() { QuillopSDK::SendSDKEvent("RConf_FetchingCompleted"); }
  // Sends both outcomes: rewarded set to false stands for an ad that ended without a reward.
  void RaiseRewarded(const std::string& placement, bool rewarded) {
    QuillopSDK::SendSDKEvent("MediationRVHandle_OnRewardedResulted", com::quillop::sdk::RewardedResult{placement, rewarded});
  }

  struct Sent {
    std::string name;
    com::quillop::sdk::SdkDictionary data;
    com::quillop::sdk::SdkDictionary options;
  };
  std::vector<Sent> analytics;
  std::vector<std::string> attributionKeys;

  // Returns copies in the order they were sent, or an empty list if the event never occurred, so
  // the size can serve as a count.
  std::vector<Sent> AnalyticsNamed(const std::string& name) const {
    std::vector<Sent> out;
    for (const auto& s : analytics)
      if (s.name == name) out.push_back(s);
    return out;
  }

  // Listens on the SDK's internal events, behind the public calls, so it records what the game
  // sent whichever manager sent it. It runs in SetUp, before the scene, and so misses nothing from
  // the start of the game.
  void RecordBus() {
    using com::quillop::sdk::SdkCallback;
    using com::quillop::sdk::SdkObjectCallback;
    QuillopSDK::AddListener("InternalAnalytic_EventOccured", SdkObjectCallback(std::function<void(const std::any&)>(
                                                                   [this](const std::any& payload) {
                                                                     // Casting to a reference avoids a copy, and a
                                                                     // payload of another type throws std::bad_any_cast
                                                                     // instead of being quietly skipped.
                                                                     const auto& e = std::any_cast<const com::quillop::sdk::AnalyticEventData&>(payload);
                                                                     analytics.push_back({e.eventName, e.parameters, e.options});
                                                                     journal.Add("analytics " + e.eventName);
                                                                   })));
    QuillopSDK::AddListener("InternalAppTracking_AppTrackerCustomEvent",
                            SdkObjectCallback(std::function<void(const std::any&)>([this](const std::any& payload) {
                              const auto& e = std::any_cast<const com::quillop::sdk::AppTrackingEventData&>(payload);
                              // Keeps the token alone and leaves the journal untouched, so these
                              // events cannot be placed in order against the others.
                              attributionKeys.push_back(e.eventToken);
                            })));
    QuillopSDK::AddListener("LT_BeginTracking", SdkCallback(std::function<void()>([this] { journal.Add("level start reported"); })));
    QuillopSDK::AddListener("LT_EndTracking", SdkCallback(std::function<void()>([this] { journal.Add("level end reported"); })));
  }

  // ---- the screens ----

  std::vector<std::string> popups;
  // Filled together with popups, so the same index in both belongs to the same popup.
  std::vector<std::any> popupParameters;
  // The current state of each overlay by name, whereas overlayOpenings is the history and keeps
  // repeats. The transparent comparator std::less<> is what allows the lookup by string_view
  // below.
  std::map<std::string, bool, std::less<>> openOverlays;
  std::vector<std::string> overlayOpenings;
  int screensInitialized = 0;
  int soundInitialized = 0;

  // Stands in for the screen manager. The bindings record requests and answer from the fixture's
  // own state without building any screens.
  void BindScreens() {
    ScreenCalls::Bindings b;
    b.InitializeScreens = [this] {
      ++screensInitialized;
      journal.Add("init screens");
    };
    b.ChangeToPopup = [this](UI::PopupTypes type, const std::any& parameters) {
      const std::string popup = UI::ToString(type);
      popups.push_back(popup);
      popupParameters.push_back(parameters);
      journal.Add("popup " + popup);
    };
    // The popup counts as closed immediately, so the callback runs before the call returns. It is
    // tested first because calling an empty std::function throws.
    b.CloseCurrentPopup = [this](std::function<void()> onClosed) {
      journal.Add("popup closed");
      if (onClosed) onClosed();
    };
    b.OpenOverlay = [this](UI::OverlayTypes type) {
      const std::string overlay = UI::ToString(type);
      openOverlays[overlay] = true;
      overlayOpenings.push_back(overlay);
    };
    // Also leaves a false entry for an overlay that was never opened, which reads the same as
    // closed.
    b.CloseOverlay = [this](UI::OverlayTypes type) { openOverlays[UI::ToString(type)] = false; };
    b.IsOverlayOpen = [this](UI::OverlayTypes type) {
      // Uses find and not the index operator, so asking about an unknown overlay adds no entry and
      // answers false.
      auto it = openOverlays.find(std::string_view(UI::ToString(type)));
      return it != openOverlays.end() && it->second;
    };
    // Reads the member at the time of the call. The binding is made in SetUp, when the overlay
    // does not exist yet, and returns null until CreateRoot sets it.
    b.TutorialHandOverlay = [this] { return handOverlay; };
    b.InitializeSound = [this] {
      ++soundInitialized;
      journal.Add("init sound");
    };
    ScreenCalls::Bind(std::move(b));
  }

  // ---- the content ----

  std::vector<GameData::LevelData> authoredLevels;
  // Shared with the asset registry, so an edit to the list after registration is seen by a game
  // that loads it later.
  std::shared_ptr<MiniGamesTemplateList> miniGameList;

  // Builds one mini-game object with a camera below it. With withManager false it stops there,
  // which gives a template that loads but has no game component. It is static and uses no fixture
  // member, so the registered factories need to capture only the type.
  static engine::GameObject* BuildMiniGame(engine::Transform* parent, MiniGameTypes type, bool withManager) {
    auto* root = engine::GameObject::Create("MiniGame" + std::string(GameData::ToString(type)), parent);
    // Switched off before anything is added, so the camera, type and flags are set while the
    // object is still inactive and the activation is left to the host.
    root->SetActive(false);
    auto* cameraObject = engine::GameObject::Create("MiniGameCamera", root->transform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    if (!withManager) return root;
    auto* game = root->AddComponent<RecordingMiniGame>();
    game->_camera = camera;
    game->_gameType = type;
    // A type with no entry keeps the default flags.
    auto found = RecordingMiniGame::flagsByType.find(static_cast<int>(type));
    if (found != RecordingMiniGame::flagsByType.end()) game->flags = found->second;
    // Must follow the flag lookup, since it copies the score from the flags into the field that
    // the base class uses.
    game->_endGameScore = game->flags.endGameScore;
    return root;
  }

  // Templates are added in the order of the type values, so the list index equals the numeric
  // type. MakeTemplateAddressInvalid relies on this.
  void RegisterTemplates() {
    miniGameList = std::make_shared<MiniGamesTemplateList>();
    for (int t = 0; t < GameData::MiniGameTypesCount; ++t) {
      const auto type = static_cast<MiniGameTypes>(t);
      // The type is captured by value because the factory runs long after this loop has ended.
      engine::Assets::RegisterTemplate(TemplateAddress(t), [type](engine::Transform* parent) {
        return BuildMiniGame(parent, type, true);
      });
      miniGameList->MiniGameTemplates.push_back({TemplateAddress(t)});
    }
    // Registered as a function that reads the member when asked, so even a replaced miniGameList
    // takes effect. The micro-game list below is a fixed, default-made object.
    engine::Assets::RegisterData<MiniGamesTemplateList>(MiniGameListAddress, [this] { return miniGameList; });
    engine::Assets::RegisterData<GameMechBehaviours::MicroGames::MicroGamesTemplateList>(
        MicroGameListAddress, std::make_shared<GameMechBehaviours::MicroGames::MicroGamesTemplateList>());
  }

  // A template of this kind without a MiniGameManager.
  void MakeTemplateWithoutManager(MiniGameTypes type) {
    // Registers the same address again with a factory that adds no game component. Call it before
    // the type's template is loaded.
    engine::Assets::RegisterTemplate(TemplateAddress(static_cast<int>(type)), [type](engine::Transform* parent) {
      return BuildMiniGame(parent, type, false);
    });
  }
  // The kind's template reference names no registered address.
  void MakeTemplateAddressInvalid(MiniGameTypes type) {
    // Edits the shared list entry and leaves the real template registered. Type 3 then points to
    // "Missing/3", so looking it up fails while the other types still load.
    miniGameList->MiniGameTemplates[static_cast<std::size_t>(type)].address = "Missing/" + std::to_string(static_cast<int>(type));
  }

  // ---- the scene ----

  engine::GameObject* root = nullptr;
  // These pointers do not own anything: the objects belong to the engine's scene. They are null
  // until CreateRoot runs, and the no-touch pair stays null unless withNoTouchInterstitial is set
  // first.
  GameManager* gameManager = nullptr;
  LevelManager* levelManager = nullptr;
  MiniGameSystemManager* host = nullptr;
  TutorialManager* tutorialManager = nullptr;
  ConnectionCheckerManager* connectionChecker = nullptr;
  NoTouchInterstitialManager* noTouch = nullptr;
  ::NoTouchInterstitialController* noTouchController = nullptr;
  UI::Popups::NoConnectionPopupUI* noConnectionPopup = nullptr;
  UI::Overlays::TutorialHandOverlayUI* handOverlay = nullptr;
  engine::Camera* snapshotCamera = nullptr;
  engine::Camera* transitionCamera = nullptr;
  // Copied into the GameManager by CreateRoot, so a test that wants a list to fail to load changes
  // the address before that.
  std::string miniGameListAddress = MiniGameListAddress;
  std::string microGameListAddress = MicroGameListAddress;
  // Null by default, in which case the GameManager gets no key holder.
  std::shared_ptr<TikTokEventKeyHolder> tikTokKeys;
  // The SDK's controller logs an error when it wakes: tests that place it allow that one.
  bool withNoTouchInterstitial = false;

  // The errors logged besides the controller's wake-up line.
  std::vector<std::string> OtherErrors() const {
    std::vector<std::string> out;
    for (const auto& e : log.Errors())
      if (e.message.find("NoTouchInterstitialController active!") == std::string::npos) out.push_back(e.message);
    return out;
  }

  // Puts a new object with the given component under the game root. The root must exist already,
  // so it is usable only from the point where CreateRoot has made it.
  template <class T>
  T* Child(const char* name) {
    return engine::GameObject::Create(name, root->transform())->AddComponent<T>();
  }

  // Builds the scene; GameManager wakes when the build ends.
  void CreateRoot() {
    // Delays waking until the whole scene stands, so the managers find each other and the fields
    // set below. If a caller already holds a scope, it can add more objects after this function
    // returns and before GameManager wakes.
    engine::BuildScope scope;
    auto* canvas = engine::GameObject::Create("Canvas");
    noConnectionPopup = engine::GameObject::Create("NoConnectionPopup", canvas->transform())->AddComponent<UI::Popups::NoConnectionPopupUI>();
    handOverlay = engine::GameObject::Create("TutorialHandOverlay", canvas->transform())->AddComponent<UI::Overlays::TutorialHandOverlayUI>();
    auto* background = engine::GameObject::Create("Background", canvas->transform())->AddComponent<engine::RawImage>();

    root = engine::GameObject::Create("GameRoot");
    gameManager = root->AddComponent<GameManager>();
    // The addresses, levels and key holder are handed over before waking, because the GameManager
    // needs them when it starts loading.
    gameManager->MiniGamesTemplateListReference = {miniGameListAddress};
    gameManager->MicroGamesTemplateListReference = {microGameListAddress};
    gameManager->LevelManagerLevelList.Levels = authoredLevels;
    gameManager->_tikTokEventKeyHolder = tikTokKeys;
    Child<AssetsManager>("AssetsManager");
    Child<GameData::GameDataManager>("GameDataManager");
    host = Child<MiniGameSystemManager>("MiniGameSystemManager");
    snapshotCamera = engine::GameObject::Create("SnapshotCamera", host->transform())->AddComponent<engine::Camera>();
    // The snapshot camera starts disabled, while the transition camera keeps its default state.
    snapshotCamera->SetEnabled(false);
    transitionCamera = engine::GameObject::Create("TransitionCamera", host->transform())->AddComponent<engine::Camera>();
    host->_snapshotCamera = snapshotCamera;
    host->_transitionCamera = transitionCamera;
    host->_backgroundImage = background;
    Child<GameMechBehaviours::MicroGames::MicroGameSystemManager>("MicroGameSystemManager");
    tutorialManager = Child<TutorialManager>("TutorialManager");
    levelManager = Child<LevelManager>("LevelManager");
    Child<RateUsManager>("RateUsManager");
    connectionChecker = Child<ConnectionCheckerManager>("ConnectionCheckerManager");
    if (withNoTouchInterstitial) {
      // Stands beside the game root and not below it. The controller is added first so that it can
      // be assigned to the manager before either wakes.
      auto* noTouchObject = engine::GameObject::Create("NoTouchInterstitial");
      noTouchController = noTouchObject->AddComponent<::NoTouchInterstitialController>();
      noTouch = noTouchObject->AddComponent<NoTouchInterstitialManager>();
      noTouch->_controller = noTouchController;
    }
  }

  // Remote configuration, then the scene; a few frames for both lists and the first template.
  void StartGame(int frames = 4) {
    RaiseRemoteConfig();
    CreateRoot();
    Frames(frames);
  }

  // Returns null when no mini-game is running or when the running one is not a RecordingMiniGame,
  // so tests check it before use or expect null. Fetch it again after a level change, since the
  // next game is another object.
  RecordingMiniGame* Live() const { return dynamic_cast<RecordingMiniGame*>(MiniGameSystemManager::CurrentMiniGameManager.Get()); }

  // Journals the level-session events and the host's announcements.
  void RecordLevelEvents() {
    LevelManager::LevelDataLoaded.Subscribe([this](bool restarted) { journal.Add(restarted ? "level data loaded (restart)" : "level data loaded"); });
    LevelManager::LevelSessionStarted.Subscribe([this] { journal.Add("level session started"); });
    // Keeps a copy of the parameters, so they can still be examined after the event is over.
    LevelManager::LevelSessionCompleted.Subscribe([this](const LevelEndParameters& p) {
      completed.push_back(p);
      journal.Add("level session completed");
    });
    LevelManager::LevelRestarted.Subscribe([this] { journal.Add("level restarted"); });
    MiniGameSystemManager::MiniGameStarted.Subscribe([this](MiniGameTypes) { journal.Add("mini-game started"); });
    MiniGameSystemManager::MiniGameFinished.Subscribe([this](MiniGameTypes, const LevelEndParameters&) { journal.Add("mini-game finished"); });
  }
  // One entry per completed session, and empty as long as RecordLevelEvents has not been called.
  std::vector<LevelEndParameters> completed;
};

// Sets the running level as the level chain would.
class RunningLevel : public LevelManager {
 public:
  // Derives from LevelManager only to reach its static session, so no manager object is needed.
  // The index starts at 0, so level number 1 is index 0. No event is raised; a test does that
  // itself.
  static void Set(int levelIndex, LevelIDs id, int orderedLevels = 32) {
    // Starts from a fresh session and replaces the old one as a whole, so nothing from an earlier
    // level remains in the fields that are not set here.
    CurrentSessionData session;
    session.CurrentLevelIndex = levelIndex;
    session.CurrentLevelId = id;
    session.GameType = GameData::GameCode(id);
    _currentSession = session;
    _orderedLevelCount = orderedLevels;
  }
};

// Sets the positive feedback length that the game panel would report.
class FeedbackLength : public UI::Panels::GamePanelUI {
 public:
  // Writes the panel's static value through a subclass, so code that waits for the feedback can be
  // tested without a panel. The length is in seconds.
  static void Set(float seconds) { _positiveImageParticleFeedbackAnimationLength = seconds; }
};

}  // namespace roadtest
