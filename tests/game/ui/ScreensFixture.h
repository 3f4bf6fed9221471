/*
 * Lets a test drive screen code from both sides: popup and transition calls made through
 * ScreenCalls are noted and passed on to the fixture's own screen manager, while SDK requests and
 * events land in vectors and counters the test can read. SetUp builds the screens and binds the
 * calls, and StartScreens, called by the test afterwards, sets the first level running and
 * initialises the manager. A rewarded request is merely recorded, so the test decides when and how
 * to answer it with RaiseRewarded. The bindings and records are static, so TearDown clears them
 * before the SDK base goes down.
 */
#pragma once
// The scene's canvas with the real screens under a screen manager, on the SDK foundation with
// a test binding for rewarded videos; analytics events are recorded.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/gamedata/AttributeLevels.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/LevelEndParameters.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/framework/managers/ScreenCalls.h"
#include "game/framework/managers/UIManager.h"
#include "game/scene/SceneCanvas.h"
#include "game/scene/SceneParts.h"
#include "game/ui/ScreenAnimations.h"
#include "game/ui/overlays/AndroidRateUs.h"
#include "game/ui/overlays/FeedbackUI.h"
#include "game/ui/overlays/MiniGameDescriptionOverlayUI.h"
#include "game/ui/overlays/TutorialHandOverlayUI.h"
#include "game/ui/panels/GamePanelUI.h"
#include "game/ui/popups/LevelCompletePopupUIVariant.h"
#include "game/ui/popups/LevelEndPopupUI.h"
#include "game/ui/popups/LevelEndWithAnimation.h"
#include "game/ui/popups/RewardedOptionPopupUI.h"
#include "game/ui/popups/RewardedOptionRetryUI.h"
#include "game/ui/popups/x3CollectPopupUIVariant.h"
#include "game/ui/transitions/TransitionParticleUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"
#include "sdk/core/binder/FunctionBinder.h"
#include "sdk/core/bus/EventPayloads.h"
#include "tests/sdk/core/SdkFixture.h"

namespace screentest {

using namespace MiniGameSystem;
using com::quillop::sdk::QuillopSDK;
using Managers::LevelManager;
using Managers::ScreenCalls;
using Managers::UIManager;
using UI::OverlayTypes;
using UI::PopupTypes;
using UI::TransitionParticleTypes;

// Sets what the level chain would: the running level, its scores and description.
class RunningLevel : public LevelManager {
 public:
  // Deriving from LevelManager gives access to its session. The index counts from zero, so 0 is
  // level 1.
  static void Set(int levelIndex, int score = 0, int secondaryScore = 0, std::string description = {}) {
    CurrentSessionData session;
    session.CurrentLevelIndex = levelIndex;
    session.Score = score;
    session.SecondaryScore = secondaryScore;
    session.GameDescription = std::move(description);
    // Replaces the whole session, so a field not set here goes back to its default instead of
    // keeping the last value.
    _currentSession = session;
  }
};

using Scene::Animated;
using Scene::ButtonUnder;
using Scene::Child;
using Scene::Label;
// The scene's canvas, its level-end and second-chance variants chosen per test.
using ScreenScene = Scene::SceneCanvas;

class ScreensFixture : public sdktest::SdkFixture, public ScreenScene {
 protected:

  void SetUp() override {
    SdkFixture::SetUp();
    using com::quillop::sdk::FunctionBinder;
    // Reads the member at each call, so a test can clear rewardedReady after SetUp and still be
    // heeded.
    FunctionBinder::Bind("MediationQ_IsRewardedAdReady", [this] { return rewardedReady; });
    // Shows nothing and sends no result; the popup stays waiting until the test calls
    // RaiseRewarded.
    FunctionBinder::Bind("MediationQ_ShowRewardedAd", [this](std::string placement) {
      rewardedRequests.push_back(placement);
      journal.Add("rewarded requested " + placement);
    });
    // Keeps names and parameters in two vectors filled together: analyticsData[i] belongs to
    // analytics[i].
    QuillopSDK::AddListener("InternalAnalytic_EventOccured",
                            com::quillop::sdk::SdkObjectCallback(std::function<void(const std::any&)>([this](const std::any& p) {
                              const auto& e = std::any_cast<const com::quillop::sdk::AnalyticEventData&>(p);
                              analytics.push_back(e.eventName);
                              analyticsData.push_back(e.parameters);
                              journal.Add("analytics " + e.eventName);
                            })));
    QuillopSDK::AddListener("AppRating_OnRateEvent", com::quillop::sdk::SdkCallback(std::function<void()>([this] { ++rateEvents; })));
    auto* dataRoot = engine::GameObject::Create("GameDataManager");
    gameData = dataRoot->AddComponent<GameData::GameDataManager>();
    gameData->Initialize();
    BuildScreens(nullptr);
    BindScreenCalls();
  }

  // The bindings capture this fixture, so they are taken off before it is destroyed. The
  // initialised flag is static and would otherwise reach the next test.
  void TearDown() override {
    Managers::GameManager::Initialized = false;
    ScreenCalls::Unbind();
    UIManager::ResetRecords();
    SdkFixture::TearDown();
  }

  // The game initialised, level 1 running and the screens registered with the game panel open.
  void StartScreens() {
    Managers::GameManager::Initialized = true;
    // The session is set before the manager initialises, so the screens start with a level to
    // show.
    RunningLevel::Set(0);
    manager->Initialize();
  }

  GameData::GameDataManager* gameData = nullptr;

  // ---- the SDK side ----
  bool rewardedReady = true;
  std::vector<std::string> rewardedRequests;
  std::vector<std::string> analytics;
  std::vector<com::quillop::sdk::SdkDictionary> analyticsData;
  int rateEvents = 0;
  std::vector<TransitionParticleTypes> transitions;

  int Count(const std::string& event) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& e : analytics) n += e == event;
    return n;
  }
  // Stands for the end of a video: the event names the placement and tells whether the reward was
  // earned.
  void RaiseRewarded(const std::string& placement, bool rewarded) {
    QuillopSDK::SendSDKEvent("MediationRVHandle_OnRewardedResulted", com::quillop::sdk::RewardedResult{placement, rewarded});
  }

  void BindScreenCalls() {
    // Starts from the real bindings and replaces the ones below, so a call not listed here keeps
    // its real behaviour.
    auto b = ScreenCalls::RealBindings();
    b.InitializeScreens = [this] { manager->Initialize(); };
    b.ChangeToPopup = [this](PopupTypes popup, const std::any& parameters) {
      // Noted before the call is passed on, so this entry comes ahead of what the popup itself
      // causes.
      journal.Add("popup " + std::string(UI::ToString(popup)));
      manager->ChangeToPopup(popup, parameters);
    };
    b.CloseCurrentPopup = [this](std::function<void()> onClosed) {
      // Marks the start of closing, not its end; the end is told by onClosed, which goes on to the
      // manager.
      journal.Add("popup closing");
      manager->CloseCurrentPopup(std::move(onClosed));
    };
    b.OpenOverlay = [this](OverlayTypes overlay) { manager->OpenOverlay(overlay); };
    b.CloseOverlay = [this](OverlayTypes overlay) { manager->CloseOverlay(overlay); };
    b.TutorialHandOverlay = [this] { return hand; };
    // Records the type as well as the journal entry, since the entry does not tell which
    // transition was asked for.
    b.ShowTransition = [this](TransitionParticleTypes type) {
      transitions.push_back(type);
      journal.Add("transition");
      manager->ShowTransition(type);
    };
    ScreenCalls::Bind(std::move(b));
  }

  // The level-end parameters as the host builds them.
  static Managers::LevelEndParameters LevelEnd(bool success, GameData::AttributeLevels increments = {}, int score = 0) {
    // The order is success, a false flag, the increments, the score and an empty feedback list.
    // Values sit in std::any, so a reader must cast to the exact type stored here.
    return {std::any(success), std::any(false), std::any(increments), std::any(score),
            std::any(GameData::FeedbackTypeList{})};
  }

  // Sends a named animation event to the screen part's detector.
  static void AnimEvent(engine::Component* part, const std::string& name) {
    // The part's own game object must carry the detector; its children are not searched and a
    // missing one is not checked for.
    part->gameObject()->GetComponent<Animation::AnimEventTriggerDetector>()->OnAnimEvent(name);
  }
};

}  // namespace screentest
