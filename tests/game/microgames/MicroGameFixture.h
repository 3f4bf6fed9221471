#pragma once
// The micro-games on the real scene: the whole game started on a remote level order of the
// test's choosing (micro-game numbers included), a journal of the micro-game host's and the
// level chain's events, the wheel of fortune when it is open, and a test micro-game (a
// MicroGameTemplate with all three standard buttons that journals its operations) that a
// test registers at any kind's address.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/microgames/MicroGameSystemManager.h"
#include "game/microgames/MicroGameTemplate.h"
#include "game/microgames/Spinner/WheelOfFortuneManager.h"
#include "game/minigames/MiniGames.h"
#include "game/scene/TemplateLists.h"
#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/services/mediation/MediationSdk.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/bus/QuillopEvent.h"
#include "tests/gamebench/MiniGameBench.h"
#include "tests/support/EngineFixture.h"

namespace microgametest {

namespace MicroGames = MiniGameSystem::GameMechBehaviours::MicroGames;
using MicroGames::MicroGameSystemManager;
using MicroGames::MicroGameTypes;
using MicroGames::Spinner::WheelOfFortuneManager;

// A micro-game that journals its ten operations and its closing, as "<name> <operation>".
class TestMicroGame : public MicroGames::MicroGameTemplate {
 public:
  static inline testsupport::Journal* Journal = nullptr;
  std::string name = "test";
  // Closing by an animation of this length (unscaled) instead of at once.
  float closingSeconds = 0;

  void _HandleMicroGameClosing(bool rewarded) override {
    Note("closing " + std::string(rewarded ? "true" : "false"));
    if (closingSeconds <= 0) {
      DeActivateMicroGame(rewarded);
      return;
    }
    engine::Ref<TestMicroGame> self(this);
    engine::Tween::DelayedCall(gameObject(), closingSeconds, [self, rewarded] {
      if (self) self->DeActivateMicroGame(rewarded);
    }).SetIgnoreTimeScale(true);
  }

 protected:
  void OnJustBeforeMicroGameActivated() override { Note("OnJustBeforeMicroGameActivated"); }
  void OnJustAfterMicroGameActivated() override { Note("OnJustAfterMicroGameActivated"); }
  void OnJustBeforeMicroGameDeActivated() override { Note("OnJustBeforeMicroGameDeActivated"); }
  void OnJustAfterMicroGameDeActivated() override { Note("OnJustAfterMicroGameDeActivated"); }
  void HandleRewardedButtonEvent() override { Note("HandleRewardedButtonEvent"); }
  void HandleMoneyButtonEvent() override { Note("HandleMoneyButtonEvent"); }
  void HandleNoThanksButtonEvent() override { Note("HandleNoThanksButtonEvent"); }
  void DoOnRewardedAdWatched() override { Note("DoOnRewardedAdWatched"); }
  void DoOnBoughtWithMoney() override { Note("DoOnBoughtWithMoney"); }
  void DoOnNoThanksClicked() override { Note("DoOnNoThanksClicked"); }

 private:
  void Note(const std::string& what) {
    if (Journal) Journal->Add(name + " " + what);
  }
};

struct TestMicroGameOptions {
  std::string name = "test";
  bool is2D = true;
  bool stayOpen = false;
  float timeScale = 1;
  float closingSeconds = 0;
  bool hideGamePanel = false;
};

// The test micro-game's tree: the component on the root, its three buttons on a canvas.
inline engine::GameObject* BuildTestMicroGame(engine::Transform* parent, const TestMicroGameOptions& options) {
  auto* root = engine::GameObject::Create("TestMicroGame_" + options.name, parent);
  root->SetActive(false);
  root->AddComponent<engine::RectTransform>();
  auto* game = root->AddComponent<TestMicroGame>();
  game->name = options.name;
  game->Is2DGame = options.is2D;
  game->_stayOpen = options.stayOpen;
  game->_timeScale = options.timeScale;
  game->closingSeconds = options.closingSeconds;
  game->_hideGamePanel = options.hideGamePanel;
  auto* canvas = engine::GameObject::Create("Canvas", root->transform());
  canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});
  canvas->AddComponent<engine::Canvas>()->sortingOrder = 20;
  auto button = [canvas](const char* name, float y) {
    auto* object = engine::GameObject::Create(name, canvas->transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({0, y});
    rect->SetSizeDelta({400, 150});
    object->AddComponent<engine::Image>();
    return object->AddComponent<engine::Button>();
  };
  game->_rewardedButton = button("Rewarded", 200);
  game->_buyMoneyButton = button("Buy", 0);
  game->_noThanksButton = button("NoThanks", -200);
  return root;
}

// The test micro-games registered in this test: StartGame registers them again once the
// scene has registered its built kinds, which would otherwise replace them.
inline std::vector<std::pair<MicroGameTypes, TestMicroGameOptions>>& RegisteredTestMicroGames() {
  static std::vector<std::pair<MicroGameTypes, TestMicroGameOptions>> registered;
  return registered;
}

inline void RegisterTestMicroGameOnly(MicroGameTypes kind, const TestMicroGameOptions& options) {
  engine::Assets::RegisterTemplate(MiniGameSystem::Scene::TemplateLists::MicroGameAddress(kind),
                                   [options](engine::Transform* parent) { return BuildTestMicroGame(parent, options); });
}

inline void RegisterTestMicroGame(MicroGameTypes kind, TestMicroGameOptions options = {}) {
  RegisteredTestMicroGames().emplace_back(kind, options);
  RegisterTestMicroGameOnly(kind, options);
}

// The module the game starts with, its template registered with the test micro-games after it.
inline ::MiniGames::MiniGameModule& StartModule() {
  static ::MiniGames::MiniGameModule module;
  return module;
}
using TemplateRegistration = void (*)(const std::string& address);
inline TemplateRegistration& StartModuleRegistration() {
  static TemplateRegistration registration = nullptr;
  return registration;
}
inline void RegisterStartModuleWithTestMicroGames(const std::string& address) {
  if (auto* registration = StartModuleRegistration()) registration(address);
  for (const auto& [kind, options] : RegisteredTestMicroGames()) RegisterTestMicroGameOnly(kind, options);
}

class MicroGameFixture : public gamebench::MiniGameBench {
 protected:
  void SetUp() override {
    MiniGameBench::SetUp();
    TestMicroGame::Journal = &journal;
    RegisteredTestMicroGames().clear();
    WatchTheRoad();
  }
  void TearDown() override {
    TestMicroGame::Journal = nullptr;
    MiniGameBench::TearDown();
  }

  MicroGameSystemManager* Host() const { return scene ? scene->microHost : nullptr; }
  platform::services::MediationSdk& Mediation() const { return platform::services::MediationSdk::Instance(); }

  // Starts the game on the remote level order (identifiers as "LevelOrder" writes them, its
  // first a FakeDetector level) with the module's template (FakeDetector's unless given), until
  // its mini-game is live and the loading screen has gone.
  void StartGame(const std::string& levelOrder, const ::MiniGames::MiniGameModule* module = nullptr) {
    remote["LevelOrder"] = levelOrder;
    if (!module) module = ::MiniGames::FindMiniGame(Kind::FakeDetector);
    ASSERT_NE(module, nullptr);
    StartModule() = *module;
    StartModuleRegistration() = module->RegisterTemplate;
    StartModule().RegisterTemplate = &RegisterStartModuleWithTestMicroGames;
    Activate(StartModule(), 0);
  }

  // The journal of the host's and the level chain's events: "micro started <kind>", "micro
  // finished <rewarded>", "all micro finished", "level started", "level completed", "level
  // restarted", "level end reported".
  void WatchTheRoad() {
    using MiniGameSystem::Managers::LevelManager;
    MicroGameSystemManager::MicroGameStarted.Subscribe([this](MicroGames::MicroGameManager* m) {
      journal.Add("micro started " + std::string(m ? ToString(m->MicroGameType()) : "none"));
    });
    MicroGameSystemManager::MicroGameFinished.Subscribe(
        [this](bool rewarded) { journal.Add(std::string("micro finished ") + (rewarded ? "true" : "false")); });
    MicroGameSystemManager::AllMicroGamesFinished.Subscribe([this] { journal.Add("all micro finished"); });
    LevelManager::LevelSessionStarted.Subscribe([this] { journal.Add("level started"); });
    LevelManager::LevelSessionCompleted.Subscribe(
        [this](const MiniGameSystem::Managers::LevelEndParameters&) { journal.Add("level completed"); });
    LevelManager::LevelRestarted.Subscribe([this] { journal.Add("level restarted"); });
    namespace sdk = com::quillop::sdk;
    sdk::QuillopSDK::AddListener(sdk::QuillopEvent::LT::EndTracking, sdk::SdkCallback([this] {
                                   ++levelEndsReported;
                                   journal.Add("level end reported");
                                 }));
  }

  // The first open micro-game of the type, null when none is open.
  template <class T = MicroGames::MicroGameManager>
  T* OpenOne() const {
    if (!Host()) return nullptr;
    for (const auto& open : Host()->OpenMicroGames())
      if (auto* t = dynamic_cast<T*>(open.Get())) return t;
    return nullptr;
  }
  WheelOfFortuneManager* Wheel() const { return OpenOne<WheelOfFortuneManager>(); }
  TestMicroGame* TestGame(const std::string& name = "test") const {
    if (!Host()) return nullptr;
    for (const auto& open : Host()->OpenMicroGames())
      if (auto* t = dynamic_cast<TestMicroGame*>(open.Get()); t && t->name == name) return t;
    return nullptr;
  }

  // Waits for a rewarded video to be ready, up to the limit.
  bool VideoReady(double limitSeconds = 5) {
    return AdvanceUntil([] { return com::quillop::sdk::QuillopSDK::IsRewardedAdReady(); }, limitSeconds);
  }

  // The wheel's free spin pressed, then until the mega wheel is up with its buttons.
  ::testing::AssertionResult SpinFreeWheel(double limitSeconds = 10) {
    auto* wheel = Wheel();
    if (!wheel) return ::testing::AssertionFailure() << "no wheel open; journal: " << journal.Joined();
    engine::Ref<WheelOfFortuneManager> ref(wheel);
    if (!AdvanceUntil([ref] { return ref && ref->_freeSpinButton->isActiveAndEnabled(); }, 2))
      return ::testing::AssertionFailure() << "the free spin button never came";
    Click(wheel->_freeSpinButton.Get());
    if (!AdvanceUntil([ref] { return !ref || ref->CurrentIsRewarded(); }, limitSeconds))
      return ::testing::AssertionFailure() << "the mega wheel never came";
    return ::testing::AssertionSuccess();
  }

  int levelEndsReported = 0;
};

}  // namespace microgametest
