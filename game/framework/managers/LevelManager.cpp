/*
 * Drives the chain of levels from a saved index to a running session. Initialize builds the
 * ordered list and hooks the events; LoadLevel finds the level's template and loads it
 * asynchronously; the completion callback starts Loader, which builds the static session and
 * raises LevelDataLoaded. Advancing and restarting pass through ContinueWithInterstitial before
 * they load. Loads and restarts raise _loadGeneration, and callbacks or routines holding an older
 * number give up. Host mode shares the session and the template probes but completes its loads
 * without Loader.
 */
#include "game/framework/managers/LevelManager.h"

#include <utility>

#include "game/framework/config/GameConfig.h"
#include "game/framework/extensions/Extensions.h"
#include "game/framework/sdk/AnalyticsOptions.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/gamedata/SaturatingMath.h"
#include "game/framework/managers/ConnectionCheckerManager.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/InterstitialWait.h"
#include "game/framework/managers/MGSBridge.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/framework/managers/NoTouchInterstitialManager.h"
#include "game/framework/managers/TutorialManager.h"
#include "game/ui/panels/GamePanelUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"
#include "sdk/core/QuillopSDK.h"

namespace MiniGameSystem::Managers {

using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::SdkDictionary;
using Config::GameConfig;
using GameData::FeedbackTypeList;
using GameData::GameDataManager;
using GameData::LevelData;
using GameData::LevelIDs;

// ---- the view ----

int LevelManager::SessionData::ModdedLevelIndex() const {
  // The session keeps the unwrapped index, so the wrap is applied on each read, with the count
  // taken in Initialize.
  return _currentSession ? Extensions::WrapIndex(_currentSession->CurrentLevelIndex, _orderedLevelCount) : 0;
}

MiniGameManager* LevelManager::SessionData::MiniGameManagerTemplate() const {
  return _currentSession ? _currentSession->MiniGameManagerTemplate.Get() : nullptr;
}

GameData::MiniGameTypes LevelManager::SessionData::MiniGameType() const {
  return _currentSession && _currentSession->MiniGameType ? *_currentSession->MiniGameType
                                                           : GameData::MiniGameTypes::FakeDetector;
}

// ---- start ----

void LevelManager::Initialize(const std::vector<LevelData>& levels, std::shared_ptr<MiniGamesTemplateList> templateList,
                              std::optional<std::vector<LevelIDs>> order) {
  // Kept whole, since LoadLevelForCallableMGS searches by type and mini-game level, not by
  // position in the order.
  _authoredLevels = levels;
  _templateList = std::move(templateList);
  if (!GameManager::IsCallableMGS()) {
    const auto levelOrder = order ? *order : GameConfig::LevelOrder();
    _levels.clear();
    // The order decides the result: an id listed twice gives its level twice, an id without a
    // level gives nothing, and a level whose id is not listed is left out. Levels 1, 2, 3 with the
    // order 3, 1, 3, 9 become 3, 1, 3. Where levels share an id, the first one is taken.
    for (const auto id : levelOrder) {
      for (const auto& level : levels) {
        if (level.LevelID() == id) {
          _levels.push_back(level);
          break;
        }
      }
    }
  } else {
    _levels = levels;
  }
  // Returns before any subscription, so an empty list neither hooks events nor marks the manager
  // as initialized.
  if (_levels.empty()) {
    engine::Debug::LogError("No Levels Found!");
    return;
  }

  _connections += LevelSessionCompleted.Subscribe<&LevelManager::OnLevelSessionCompleted>(this);
  _connections += UI::Panels::GamePanelUI::RestartLevelClicked.Subscribe<&LevelManager::OnRestartLevelClicked>(this);
  _connections += MiniGameSystemManager::MiniGameScored.Subscribe<&LevelManager::OnMiniGameScored>(this);
  _connections += MiniGameSystemManager::MiniGameSecondaryScored.Subscribe<&LevelManager::OnMiniGameSecondaryScored>(this);
  _connections += MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption
      .Subscribe<&LevelManager::OnMiniGameRestartedWithoutOwnRestartOption>(this);
  _connections += MiniGameSystemManager::MiniGameRestartedWithHasOwnRestartOption
      .Subscribe<&LevelManager::OnMiniGameRestartedWithHasOwnRestartOption>(this);
  _connections += GameDataManager::RealScoreUpdated.Subscribe<&LevelManager::OnRealScoreUpdated>(this);
  _connections += GameDataManager::RealSecondaryScoreUpdated.Subscribe<&LevelManager::OnRealSecondaryScoreUpdated>(this);

  // The session is static and can outlive the manager that built it, so an old one is cleared
  // before IsInitialized answers true.
  _currentSession.reset();
  _orderedLevelCount = static_cast<int>(_levels.size());
  _isInitialized = true;

  if (QuillopSDK::RC_GetBool(NoTouchInterstitialManager::EnabledKey, false) && NoTouchInterstitialManager::Instance)
    NoTouchInterstitialManager::Instance->Initialize();

  // Host mode loads nothing here; a level comes later through LoadLevelForCallableMGS.
  if (GameManager::IsCallableMGS()) {
    if (MGSBridge::Instance) MGSBridge::Instance->EnableWorld();
    return;
  }
  // The action may run only after an ad has closed, when this manager may be gone, so it captures
  // a Ref and tests it.
  engine::Ref<LevelManager> self(this);
  ContinueWithInterstitial([self] {
    if (self) self->LoadLevel(GameDataManager::CurrentLevel(), false);
  });
}

void LevelManager::OnDestroy() {
  // Also serves as teardown: it unhooks the one-shots, stops the loader and outdates a template
  // load still in flight.
  UnloadPreviousLevelOnRestart();
  if (_levelStartWait) _levelStartWait->Cancel();
  if (_loadCallbackId) _loadHandle.RemoveCompleted(_loadCallbackId);
}

// ---- the gate ----

void LevelManager::ContinueWithInterstitial(std::function<void()> action) {
  if (InterstitialWait::NothingToWaitFor()) {
    if (action) action();
  } else {
    // The returned pointer can be dropped, because the wait stays in its own list until it fires.
    InterstitialWait::Start(std::move(action));
  }
  // Requested in both branches, and only after the wait has registered its listeners, so that an
  // event raised during this call is not missed.
  QuillopSDK::ShowInterstitialAd();
}

void LevelManager::LoadNextLevel() {
  engine::Ref<LevelManager> self(this);
  ContinueWithInterstitial([self] {
    // The index is read when the action runs, not when the gate is entered. Without a session it
    // reads 0, so level 1 is loaded.
    if (self) self->LoadLevel(GameData::SaturatingAdd(Session.CurrentLevelIndex(), 1), false);
  });
}

// ---- loading ----

const engine::AssetReference* LevelManager::TemplateReferenceOf(const LevelData& level) const {
  if (!_templateList) return nullptr;
  // The enum value is the position in MiniGameTemplates. A negative value would become a huge
  // size_t, so the single bound check rejects that too.
  const auto index = static_cast<std::size_t>(level.MiniGameType());
  if (index >= _templateList->MiniGameTemplates.size()) return nullptr;
  const auto& reference = _templateList->MiniGameTemplates[index];
  return reference.RuntimeKeyIsValid() ? &reference : nullptr;
}

// Sends the index as it was asked for, not wrapped, beside the level's tag. In host mode that
// index is the mini-game's own level number. Only Loader asks for the game progress options.
void LevelManager::ReportNoMiniGame(int levelIndex, LevelIDs levelId, bool withGameProgress) {
  SdkDictionary data = SdkDictionary::object();
  data["LevelIndex"] = levelIndex;
  data["LevelTag"] = std::string(GameData::ToString(levelId));
  QuillopSDK::SendAnalyticEvent(NoMiniGameEvent, data, withGameProgress ? WithGameProgress() : SdkDictionary());
}

namespace {

// The Ref is taken by value because a coroutine copies its parameters into its frame; a reference
// to the caller's temporary would dangle after the first suspension.
engine::Routine LoadOnNextFrame(engine::Ref<LevelManager> manager, int levelIndex) {
  co_await engine::Wait::NextFrame();
  if (manager) manager->LoadLevel(levelIndex, true);
}

}  // namespace

void LevelManager::SkipUnloadableLevel(int levelIndex) {
  _isLoading = false;
  // Counts skips in a row; Loader sets the count back to 0 once a template proves usable. With 4
  // levels, skips 1 to 3 each move on by one, and the fourth stops the chain because a whole cycle
  // has failed. Nothing in this class clears _stopped, so LoadLevel then returns at once.
  if (++_consecutiveSkips >= static_cast<int>(_levels.size())) {
    engine::Debug::LogError(NoLoadableLevelError);
    _stopped = true;
    return;
  }
  // On the next frame, so that a run of unloadable levels never recurses.
  StartRoutine(LoadOnNextFrame(engine::Ref<LevelManager>(this), GameData::SaturatingAdd(levelIndex, 1)));
}

void LevelManager::LoadLevel(int levelIndex, bool restarted) {
  if (_stopped || _levels.empty()) return;
  // Only the position wraps, while the index passed on keeps growing: with 5 levels, index 7 loads
  // _levels[2] and the session still records 7.
  const int modded = Extensions::WrapIndex(levelIndex, static_cast<int>(_levels.size()));
  _currentLevelData = _levels[static_cast<std::size_t>(modded)];
  const LevelData level = _currentLevelData;

  const auto* reference = TemplateReferenceOf(level);
  if (!reference) {
    engine::Debug::LogException("Address of minigame is not valid");
    ReportNoMiniGame(levelIndex, level.LevelID(), false);
    engine::Debug::LogException("NO COMPATIBLE MINI GAME, ABORTING!!");
    SkipUnloadableLevel(levelIndex);
    return;
  }

  _isLoading = true;
  // Each load takes a new number, which its callback compares on completion. If load 5 begins
  // while load 4 is running, the completion of 4 finds 5 here and does nothing.
  const auto generation = ++_loadGeneration;
  // Must come before _loadHandle is overwritten, since the callback id belongs to the old handle.
  if (_loadCallbackId) _loadHandle.RemoveCompleted(_loadCallbackId);
  _loadHandle = reference->LoadAssetAsync<engine::Template>();
  engine::Ref<LevelManager> self(this);
  _loadCallbackId = _loadHandle.AddCompleted([self, generation, levelIndex, restarted](engine::AsyncHandle<engine::Template> handle) {
    if (!self || generation != self->_loadGeneration) return;
    handle.RemoveCompleted(self->_loadCallbackId);
    self->_loadCallbackId = 0;
    // Started as a routine because the level start may wait over many frames for a connection. A
    // failed load arrives here too; Loader checks the status.
    self->_loader = self->StartRoutine(self->Loader(levelIndex, restarted));
  });
}

MiniGameManager* LevelManager::MiniGameManagerOfTemplate(const std::shared_ptr<engine::Template>& tmpl) {
  if (!tmpl) return nullptr;
  // One probe is kept per template address. The second test covers an entry whose manager is gone
  // or was never found; such a template is instantiated again.
  auto found = _probeByAddress.find(tmpl->address);
  if (found != _probeByAddress.end() && found->second) return found->second.Get();
  if (!_templateProbes) {
    auto* holder = engine::GameObject::Create("TemplateProbes", transform());
    // Deactivated before the first copy is placed under it, so that the copy does not start out
    // active in the scene.
    holder->SetActive(false);
    _templateProbes = holder;
  }
  // An inactive copy: its components can be read without waking them.
  engine::GameObject* probe = engine::Assets::Instantiate(*tmpl, _templateProbes->transform());
  auto* manager = probe ? probe->GetComponent<MiniGameManager>() : nullptr;
  _probeByAddress[tmpl->address] = manager;
  // A copy without a manager is of no use to later lookups, so it is not left under the holder.
  if (!manager && probe) engine::Destroy(probe);
  return manager;
}

// Fills a local session and moves it in at the end, so readers of Session never see a half-built
// one. Both scores start from GameDataManager's current values, and the score handlers then add to
// them. GameType must be set before the flags and the description, which are looked up by it.
void LevelManager::BuildSession(int levelIndex, const LevelData& level, MiniGameManager* templateManager,
                                std::shared_ptr<engine::Template> tmpl) {
  CurrentSessionData session;
  session.CurrentLevelIndex = levelIndex;
  session.CurrentLevelId = level.LevelID();
  session.MiniGameManagerTemplate = templateManager;
  session.TemplateAsset = std::move(tmpl);
  session.MiniGameLevelIndex = level.MiniGameLevel();
  session.Score = GameDataManager::Score();
  session.SecondaryScore = GameDataManager::SecondaryScore();
  session.MiniGameType = level.MiniGameType();
  session.GameType = GameData::GameCode(level.LevelID());
  session.IsPrimaryMoneyBubbledLevel = GameConfig::CanGameShowPrimaryMoneyBubble(session.GameType);
  session.IsSecondaryMoneyBubbledLevel = GameConfig::CanGameShowSecondaryMoneyBubble(session.GameType);
  session.IsKeyUsingLevel = GameConfig::CanGameShowCollectableKeys(session.GameType);
  session.GameDescription = GameConfig::GetMiniGameDescription(session.GameType);
  // Read once and kept for the whole session. OnLevelSessionCompleted writes the stored value, but
  // a first play still answers false until the next session is built.
  session.HasPlayedThisMiniGameBefore = engine::SettingsStore::GetInt(PlayedKeyPrefix + session.GameType, 0) > 0;
  _currentSession = std::move(session);
}

void LevelManager::SubscribeOneShots() {
  // The flag stands for the pair of handlers. It is cleared when the session finishes or is left
  // behind, so that the next session subscribes both again.
  if (_oneShotsSubscribed) return;
  MiniGameSystemManager::MiniGameStarted.Subscribe<&LevelManager::OnMiniGameStartedCallback>(this);
  MiniGameSystemManager::MiniGameFinished.Subscribe<&LevelManager::OnMiniGameFinishedCallback>(this);
  _oneShotsSubscribed = true;
}

engine::Routine LevelManager::Loader(int levelIndex, bool restarted) {
  // A failed load stops the whole chain, whereas a template without a MiniGameManager only skips
  // its level.
  if (_loadHandle.Status() != engine::AsyncStatus::Succeeded) {
    engine::Debug::LogError(GameManager::LoadFailedError);
    _isLoading = false;
    _stopped = true;
    co_return;
  }
  auto tmpl = _loadHandle.Result();
  const LevelData level = _currentLevelData;
  MiniGameManager* templateManager = MiniGameManagerOfTemplate(tmpl);
  if (!templateManager) {
    ReportNoMiniGame(levelIndex, level.LevelID(), true);
    engine::Debug::LogException("NO COMPATIBLE MINI GAME, ABORTING!!");
    SkipUnloadableLevel(levelIndex);
    co_return;
  }
  _consecutiveSkips = 0;
  BuildSession(levelIndex, level, templateManager, std::move(tmpl));
  // Must precede LevelDataLoaded, whose listeners may start the mini-game at once; the started
  // event then needs its handler in place.
  SubscribeOneShots();
  // Cleared before the event is raised, because RestartThroughGate ignores a restart while this is
  // true.
  _isLoading = false;
  const auto generation = _loadGeneration;
  LevelDataLoaded.Raise(restarted);
  // A restart during the start leaves this level behind: its loader reports nothing more.
  if (generation != _loadGeneration) co_return;

  auto* checker = GameManager::ConnectionCheckerManager();
  if (checker && GameConfig::IsNoConnectionPopupActive() && !checker->CheckIsConnectionValid()) {
    // Listeners already have the level at this point; what waits for the connection is the
    // level-start tracking and the ad request.
    checker->OpenPopup();
    while (!checker->CheckIsConnectionValid()) co_await engine::Wait::NextFrame();
    // Fetched again, since frames may have passed in the loop and the old pointer may no longer
    // hold.
    checker = GameManager::ConnectionCheckerManager();
  }
  // Also the popup of an earlier loader that a restart stopped while it waited.
  if (checker && checker->IsPopupOpen() && checker->CheckIsConnectionValid()) checker->ClosePopup();
  // The wait above can span frames in which LoadLevel begins another load, and LoadLevel raises
  // the number without stopping this routine.
  if (generation != _loadGeneration) co_return;

  // An earlier level's wait that has not fired would otherwise track its start when this level's
  // ad closes.
  if (_levelStartWait) _levelStartWait->Cancel();
  // Follows the same steps as ContinueWithInterstitial, but keeps the wait so that a restart can
  // cancel it.
  if (InterstitialWait::NothingToWaitFor())
    QuillopSDK::TrackLevelStart();
  else
    _levelStartWait = InterstitialWait::Start([] { QuillopSDK::TrackLevelStart(); });
  QuillopSDK::ShowInterstitialAd();
}

// ---- one-shots and restarts ----

void LevelManager::OnMiniGameStartedCallback(GameData::MiniGameTypes /*type*/) {
  // Unhooked before raising, so a session reports its start once. The flag stays true because the
  // finish handler is still subscribed.
  MiniGameSystemManager::MiniGameStarted.Unsubscribe<&LevelManager::OnMiniGameStartedCallback>(this);
  LevelSessionStarted.Raise();
}

void LevelManager::OnMiniGameFinishedCallback(GameData::MiniGameTypes /*type*/, const LevelEndParameters& parameters) {
  MiniGameSystemManager::MiniGameFinished.Unsubscribe<&LevelManager::OnMiniGameFinishedCallback>(this);
  // Cleared before the event goes out, so a listener that leads to a new session gets its handlers
  // subscribed again.
  _oneShotsSubscribed = false;
  LevelSessionCompleted.Raise(parameters);
}

void LevelManager::UnloadPreviousLevelOnRestart() {
  if (_oneShotsSubscribed) {
    MiniGameSystemManager::MiniGameStarted.Unsubscribe<&LevelManager::OnMiniGameStartedCallback>(this);
    MiniGameSystemManager::MiniGameFinished.Unsubscribe<&LevelManager::OnMiniGameFinishedCallback>(this);
    _oneShotsSubscribed = false;
  }
  // The loader of the level left behind reports nothing more.
  ++_loadGeneration;
  if (_loader.IsRunning()) StopRoutine(_loader);
  // Without this, an ad closing after the restart would still track the start of the level left
  // behind.
  if (_levelStartWait) _levelStartWait->Cancel();
}

void LevelManager::RestartThroughGate() {
  // Ignored while no mini-game is live or a load is under way.
  if (_isLoading || !MiniGameSystemManager::CurrentMiniGameManager) return;
  LevelRestarted.Raise();
  // Done before the gate, so that the old level cannot report a start or finish through this
  // manager while the ad is showing.
  UnloadPreviousLevelOnRestart();
  engine::Ref<LevelManager> self(this);
  ContinueWithInterstitial([self] {
    // Unloading leaves the session in place, so its unwrapped index is still there to load the
    // same level again.
    if (self) self->LoadLevel(Session.CurrentLevelIndex(), true);
  });
}

void LevelManager::OnRestartLevelClicked() { RestartThroughGate(); }

void LevelManager::OnMiniGameRestartedWithoutOwnRestartOption() { RestartThroughGate(); }

// Only passes the event on: no unload, gate or load follows, so the session and its scores carry
// over.
void LevelManager::OnMiniGameRestartedWithHasOwnRestartOption() { LevelRestarted.Raise(); }

// ---- scores ----

void LevelManager::OnMiniGameScored(int amount, const FeedbackTypeList& feedback) {
  // Added before the event is raised, so listeners read the new total: a session at 40 shows 45
  // for an amount of 5. Without a session the event still goes out.
  if (_currentSession) _currentSession->Score += amount;
  Scored.Raise(amount, feedback);
}

void LevelManager::OnMiniGameSecondaryScored(int amount, const FeedbackTypeList& feedback) {
  if (_currentSession) _currentSession->SecondaryScore += amount;
  SecondaryScored.Raise(amount, feedback);
}

// Changes the same session score as OnMiniGameScored but raises a separate event, so listeners can
// tell the two sources apart.
void LevelManager::OnRealScoreUpdated(int amount, const FeedbackTypeList& feedback) {
  if (_currentSession) _currentSession->Score += amount;
  NonMiniGameRelatedScoreUpdated.Raise(amount, feedback);
}

void LevelManager::OnRealSecondaryScoreUpdated(int amount, const FeedbackTypeList& feedback) {
  if (_currentSession) _currentSession->SecondaryScore += amount;
  NonMiniGameRelatedSecondaryScoreUpdated.Raise(amount, feedback);
}

void LevelManager::OnLevelSessionCompleted(const LevelEndParameters& /*parameters*/) {
  TutorialManager::HideHand();
  // The key is built from the game type, so another level of the same game also counts as played
  // once its session is built.
  if (!Session.HasPlayedThisMiniGameBefore())
    engine::SettingsStore::SetInt(PlayedKeyPrefix + Session.GameType(), 1);
}

// ---- host mode ----

void LevelManager::LoadLevelForCallableMGS(GameData::MiniGameTypes type, int levelIndex, bool restarted) {
  if (!GameManager::IsCallableMGS()) return;
  const LevelData* match = nullptr;
  for (const auto& level : _authoredLevels)
    if (level.MiniGameType() == type && level.MiniGameLevel() == levelIndex) {
      match = &level;
      break;
    }
  // Returns before any state changes, so a running session or a load under way carries on.
  if (!match) {
    engine::Debug::LogError("No authored level for the mini-game and level asked for");
    return;
  }
  _currentLevelData = *match;
  const LevelData level = *match;
  engine::Ref<LevelManager> self(this);
  auto skip = [self, levelIndex] {
    ContinueWithInterstitial([self, levelIndex] {
      if (self) self->LoadLevel(GameData::SaturatingAdd(levelIndex, 1), true);
    });
  };
  const auto* reference = TemplateReferenceOf(level);
  if (!reference) {
    engine::Debug::LogException("Address of minigame is not valid");
    ReportNoMiniGame(levelIndex, level.LevelID(), false);
    engine::Debug::LogException("NO COMPATIBLE MINI GAME, ABORTING!!");
    skip();
    return;
  }
  _isLoading = true;
  const auto generation = ++_loadGeneration;
  if (_loadCallbackId) _loadHandle.RemoveCompleted(_loadCallbackId);
  _loadHandle = reference->LoadAssetAsync<engine::Template>();
  // Does in the callback what Loader does in a routine. There is no connection check and no
  // level-start tracking here, so nothing has to wait for later frames.
  _loadCallbackId = _loadHandle.AddCompleted([self, generation, level, levelIndex, restarted, skip](
                                                 engine::AsyncHandle<engine::Template> handle) {
    if (!self || generation != self->_loadGeneration) return;
    handle.RemoveCompleted(self->_loadCallbackId);
    self->_loadCallbackId = 0;
    self->_isLoading = false;
    // Unlike in Loader, a failure leaves _stopped alone, so the host can ask for a level again.
    if (handle.Status() != engine::AsyncStatus::Succeeded) {
      engine::Debug::LogError(GameManager::LoadFailedError);
      return;
    }
    auto tmpl = handle.Result();
    auto* templateManager = self->MiniGameManagerOfTemplate(tmpl);
    if (!templateManager) {
      self->ReportNoMiniGame(levelIndex, level.LevelID(), false);
      engine::Debug::LogException("NO COMPATIBLE MINI GAME, ABORTING!!");
      skip();
      return;
    }
    self->BuildSession(levelIndex, level, templateManager, std::move(tmpl));
    self->SubscribeOneShots();
    LevelDataLoaded.Raise(restarted);
    QuillopSDK::ShowInterstitialAd();
  });
}

// Does not refuse while a load is under way, as RestartThroughGate does: the unload raises the
// generation, and the older load's callback then ignores its result.
void LevelManager::RestartLevelForCallableMGS(GameData::MiniGameTypes type, int levelIndex) {
  if (!GameManager::IsCallableMGS()) return;
  LevelRestarted.Raise();
  UnloadPreviousLevelOnRestart();
  engine::Ref<LevelManager> self(this);
  ContinueWithInterstitial([self, type, levelIndex] {
    if (self) self->LoadLevelForCallableMGS(type, levelIndex, true);
  });
}

}  // namespace MiniGameSystem::Managers
