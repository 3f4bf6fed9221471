/*
 * Hosts the running mini-game: instantiates the level's template, takes it through activation,
 * play and finish, and destroys it. LevelManager's events start and restart it, and the
 * mini-game's own events drive the later steps, with micro-games slotted in between through
 * OpenMicroGameThen. Such steps can complete late, so their callbacks are dropped once
 * CurrentMiniGameManager has changed. A level ends in DisposeMiniGame, which takes down
 * subscriptions, lighting and pending steps before listeners hear of the finish. Gameplay time,
 * the freeze-frame and the scene lighting are kept here too.
 */
#include "game/framework/managers/MiniGameSystemManager.h"

#include <type_traits>
#include <utility>

#include "game/framework/config/GameConfig.h"
#include "game/framework/gamedata/SaturatingMath.h"
#include "game/framework/managers/DefaultRenderSettings.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/ScreenCalls.h"
#include "game/framework/managers/TutorialManager.h"
#include "game/microgames/MicroGameSystemManager.h"
#include "game/ui/popups/RewardedOptionPopupUI.h"
#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::Managers {

using com::quillop::sdk::QuillopEvent;
using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::SdkObjectCallback;
using Config::GameConfig;
using GameMechBehaviours::MicroGames::MicroGameManager;
using GameMechBehaviours::MicroGames::MicroGameSystemManager;
using GameMechBehaviours::MicroGames::MicroGameTypes;
using UI::Popups::RewardedOptionPopupUI;

// The snapshot camera draws into one screen-sized texture that the background image shows, so a
// still of the last view can stay up while the mini-game itself is switched off.
void MiniGameSystemManager::Initialize(std::shared_ptr<MiniGamesTemplateList> /*templateList*/) {
  _renderTexture =
      std::make_shared<engine::RenderTexture>(engine::Screen::width(), engine::Screen::height(), 16,
                                              engine::RenderTextureFormat::ARGB32);
  _renderTexture->dimension = engine::TextureDimension::Tex2D;
  _renderTexture->filterMode = engine::FilterMode::Point;
  _renderTexture->Create();
  if (_backgroundImage) _backgroundImage->texture = _renderTexture;
  if (_snapshotCamera) _snapshotCamera->targetTexture = _renderTexture;

  // Taken before the level subscriptions below, so no mini-game started through them can have
  // changed the scene first. Later fallbacks and restores read these values.
  DefaultRenderSettings::Capture();

  _connections += LevelManager::LevelDataLoaded.Subscribe<&MiniGameSystemManager::OnLevelDataLoaded>(this);
  _connections += LevelManager::LevelRestarted.Subscribe<&MiniGameSystemManager::OnLevelRestarted>(this);
  _connections += LevelManager::LevelSessionStarted.Subscribe<&MiniGameSystemManager::OnLevelSessionStarted>(this);
  _isInitialized = true;
}

// Removes the steps and listeners that lead back to this object or to the mini-game, so later
// micro-game, ad or popup events do not reach them. No finish is reported.
void MiniGameSystemManager::OnDestroy() {
  RemovePendingSteps();
  _miniGameConnections.DisconnectAll();
  UnwireFailScreen();
  CurrentMiniGameManager = nullptr;
}

// ---- micro-game entries ----

std::optional<MicroGameTypes> MiniGameSystemManager::EntryAt(const std::vector<int>& order) {
  const int index = LevelManager::Session.ModdedLevelIndex();
  // Having no entry is a normal answer: with three entries, indexes 0 to 2 give a kind, while 3 or
  // a negative index gives none.
  if (order.empty() || index < 0 || index >= static_cast<int>(order.size())) return std::nullopt;
  return GameMechBehaviours::MicroGames::MicroGameTypeOfOrderEntry(order[static_cast<std::size_t>(index)]);
}

bool MiniGameSystemManager::ShouldOpen(std::optional<MicroGameTypes> kind, bool restarted, bool outside) const {
  auto* micro = GameManager::MicroGameSystemManager();
  auto* miniGame = CurrentMiniGameManager.Get();
  // Without a micro-game system the answer is no, so the level simply goes on.
  if (!kind || !micro || !miniGame) return false;
  // Both checks share a signature, so a member pointer picks one and the long call is written
  // once. The outside check is for micro-games shown in place of the mini-game, the inside one for
  // those laid over it.
  const auto check = outside ? &MicroGameSystemManager::CheckMicroGameShouldOpenOutsideOfMinigamesActivation
                             : &MicroGameSystemManager::CheckMicroGameShouldOpenInsideOfMinigamesActivation;
  return (micro->*check)(miniGame->GameType(), *kind, restarted, LevelManager::Session.GameType(),
                         miniGame->IsRewardedObjectsValid(), miniGame->ObjectPrizeForRewardedObjectPopupWithMoney);
}

namespace {

// Subscribes a step that removes itself before it runs; the slot keeps its token for removal.
template <class... Args>
void SubscribeOnce(engine::EventSink<Args...>& event, engine::ListenerId& slot, std::type_identity_t<std::function<void(Args...)>> step,
                   const engine::Object* owner) {
  // A slot holds one waiting step; a new one replaces the old instead of running beside it.
  if (slot) event.Unsubscribe(slot);
  slot = event.Subscribe(
      [&event, &slot, step = std::move(step)](Args... args) {
        event.Unsubscribe(slot);
        // Cleared before the step runs, so a step that registers a follow-up in the same slot
        // keeps its new token.
        slot = 0;
        step(args...);
      },
      owner);
}

}  // namespace

void MiniGameSystemManager::OnceMicroGameStarted(std::function<void(MicroGameManager*)> step) {
  SubscribeOnce(MicroGameSystemManager::MicroGameStarted, _microGameStartedStep, std::move(step), this);
}

// The event's bool is not passed on; OpenMicroGameThen learns from its started step whether the
// micro-game was shown.
void MiniGameSystemManager::OnceMicroGameFinished(std::function<void()> step) {
  SubscribeOnce(MicroGameSystemManager::MicroGameFinished, _microGameFinishedStep,
                      [step = std::move(step)](bool) { step(); }, this);
}

void MiniGameSystemManager::OnceAllMicroGamesFinished(std::function<void()> step) {
  SubscribeOnce(MicroGameSystemManager::AllMicroGamesFinished, _allMicroGamesFinishedStep, std::move(step), this);
}

// Cancels whatever the level is still waiting for. The tokens are zeroed afterwards, so a second
// call finds nothing to remove.
void MiniGameSystemManager::RemovePendingSteps() {
  if (_microGameStartedStep) MicroGameSystemManager::MicroGameStarted.Unsubscribe(_microGameStartedStep);
  if (_microGameFinishedStep) MicroGameSystemManager::MicroGameFinished.Unsubscribe(_microGameFinishedStep);
  if (_allMicroGamesFinishedStep) MicroGameSystemManager::AllMicroGamesFinished.Unsubscribe(_allMicroGamesFinishedStep);
  _microGameStartedStep = _microGameFinishedStep = _allMicroGamesFinishedStep = 0;
  // A hold left running would go on to its completion step after the level has moved on.
  // Cancelling it also drops the code that disables the snapshot camera, so that is done here.
  if (_freezeFrameHold) {
    engine::Tween::Cancel(gameObject(), _freezeFrameHold.uniqueId(), false);
    _freezeFrameHold = {};
    if (_snapshotCamera) _snapshotCamera->SetEnabled(false);
  }
}

// Puts an optional micro-game between two steps of the level. If none should open, next(false)
// runs within this call; otherwise next waits for the finish event and receives true only if the
// micro-game really started. If the mini-game is replaced meanwhile, next is not called.
void MiniGameSystemManager::OpenMicroGameThen(std::optional<MicroGameTypes> kind, bool restarted, MicroGamePlace place,
                                             std::function<void(bool shown)> next) {
  auto* miniGame = CurrentMiniGameManager.Get();
  if (!miniGame) return;
  const bool outside = place != MicroGamePlace::Over;
  if (!ShouldOpen(kind, restarted, outside)) {
    next(false);
    return;
  }
  // Shared by both callbacks, because it must outlive this call and carry the result from the
  // start event to the finish event.
  auto started = std::make_shared<bool>(false);
  OnceMicroGameStarted([this, started, place](MicroGameManager* microGame) {
    *started = true;
    // Only a 3D micro-game shown before activation turns the transition camera off here; a null
    // one counts as 3D. With a 2D one the camera stays on until OnAfterActivatedFinished.
    if (place == MicroGamePlace::InsteadOfActivation && !(microGame && microGame->Is2DGame) && _transitionCamera)
      _transitionCamera->gameObject()->SetActive(false);
  });
  engine::Ref<MiniGameManager> ref(miniGame);
  OnceMicroGameFinished([this, ref, started, next = std::move(next)] {
    // A micro-game that could not open never started: the level goes on as if none were named.
    if (_microGameStartedStep) MicroGameSystemManager::MicroGameStarted.Unsubscribe(_microGameStartedStep);
    _microGameStartedStep = 0;
    if (ref && ref == CurrentMiniGameManager) next(*started);
  });
  // Called last, with both steps registered, so events raised during the call are not missed. The
  // kind is known to hold a value because ShouldOpen rejects an empty one.
  GameManager::MicroGameSystemManager()->InstantiateMicroGame(miniGame, *kind);
}

// ---- start ----

void MiniGameSystemManager::OnLevelDataLoaded(bool restarted) { StartMiniGame(restarted); }

void MiniGameSystemManager::StartMiniGame(bool restarted) {
  _miniGameLevelIndex = LevelManager::Session.MiniGameLevelIndex();
  auto tmpl = LevelManager::Session.TemplateAsset();
  if (!tmpl) {
    engine::Debug::LogError("The running level has no mini-game template to start");
    return;
  }
  // A mini-game still present here did not reach its finish, so it is disposed with isFinished
  // false and no finish event goes out.
  if (CurrentMiniGameManager) DisposeMiniGame(false, true);
  engine::GameObject* instance = engine::Assets::Instantiate(*tmpl, transform(), true);
  auto* miniGame = instance ? instance->GetComponent<MiniGameManager>() : nullptr;
  if (!miniGame) {
    engine::Debug::LogError("The instantiated mini-game template carries no MiniGameManager");
    // Destroyed so that a template without the component leaves no stray object under the host.
    if (instance) engine::Destroy(instance);
    return;
  }
  // Set before a micro-game is opened, because OpenMicroGameThen and the event handlers find the
  // mini-game through this reference and return when it is empty.
  CurrentMiniGameManager = miniGame;
  SubscribeTo(miniGame);

  // A 3D front micro-game instead of the mini-game; after it the mini-game starts afresh.
  OpenMicroGameThen(EntryAt(GameConfig::FrontMicroGameOrder()), restarted, MicroGamePlace::InsteadOfActivation,
                    [this, restarted](bool shown) {
                      if (auto* live = CurrentMiniGameManager.Get())
                        live->BeforeActivationMiniGame(_miniGameLevelIndex, shown ? false : restarted);
                    });
}

// Kept in one group so that DisposeMiniGame can cut all of them at once before it destroys the
// object.
void MiniGameSystemManager::SubscribeTo(MiniGameManager* m) {
  _miniGameConnections += m->RestartedInternally.Subscribe<&MiniGameSystemManager::OnRestartedInternally>(this);
  _miniGameConnections += m->ClosingMiniGameSequenceFinished.Subscribe<&MiniGameSystemManager::OnMiniGameFinished>(this);
  _miniGameConnections += m->BeforeActivatedFinished.Subscribe<&MiniGameSystemManager::OnBeforeActivatedFinished>(this);
  _miniGameConnections += m->AfterActivatedFinished.Subscribe<&MiniGameSystemManager::OnAfterActivatedFinished>(this);
  _miniGameConnections += m->ClosingMiniGameSequenceStarted.Subscribe<&MiniGameSystemManager::OnClosingMiniGameSequenceStarted>(this);
  _miniGameConnections += m->DelayedClosingMiniGameSequenceStarted.Subscribe<&MiniGameSystemManager::OnDelayedClosingMiniGameSequenceStarted>(this);
  _miniGameConnections += m->BeforeDeactivateFinished.Subscribe<&MiniGameSystemManager::OnBeforeDeactivateFinished>(this);
  _miniGameConnections += m->AfterDeactivateFinished.Subscribe<&MiniGameSystemManager::OnAfterDeactivateFinished>(this);
  _miniGameConnections += m->RewardedPopupOpening.Subscribe<&MiniGameSystemManager::OnRewardedPopupOpening>(this);
  _miniGameConnections += m->Scored.Subscribe<&MiniGameSystemManager::ForwardScored>(this);
  _miniGameConnections += m->SecondaryScored.Subscribe<&MiniGameSystemManager::ForwardSecondaryScored>(this);
  _miniGameConnections += m->InGameKeyCollected.Subscribe<&MiniGameSystemManager::ForwardKeyCollected>(this);
}

void MiniGameSystemManager::OnBeforeActivatedFinished(bool isRestarted) {
  auto* miniGame = CurrentMiniGameManager.Get();
  if (!miniGame) return;
  // Active before the micro-game opens, so the mini-game can be seen beneath it. The front entry
  // was already tried in StartMiniGame with the outside check; this time the inside check decides.
  miniGame->gameObject()->SetActive(true);
  // A 2D front micro-game over the mini-game.
  OpenMicroGameThen(EntryAt(GameConfig::FrontMicroGameOrder()), isRestarted, MicroGamePlace::Over,
                    [this, isRestarted](bool) { ContinueActivation(isRestarted); });
}

void MiniGameSystemManager::ContinueActivation(bool isRestarted) {
  auto* miniGame = CurrentMiniGameManager.Get();
  if (!miniGame) return;
  if (auto* micro = GameManager::MicroGameSystemManager()) micro->OpenStayingOpenMicroGames(miniGame, isRestarted);
  if (LevelManager::Session.IsPrimaryMoneyBubbledLevel()) ScreenCalls::OpenOverlay(PrimaryMoneyOverlay);
  if (LevelManager::Session.IsSecondaryMoneyBubbledLevel()) ScreenCalls::OpenOverlay(SecondaryMoneyOverlay);
  // A new run starts with its time open again, after an earlier finish or restart had fixed it.
  _gamePlayTimeSentOnThisGameplay = false;
  _gamePlayTime = 0;
  // Started after the front micro-game, so its time is not counted, and before
  // AfterActivationMiniGame, so code asking for the time during the start gets a value counted
  // from this run.
  _gamePlayStartTime = engine::Time::time();
  engine::Ref<MiniGameManager> ref(miniGame);
  miniGame->AfterActivationMiniGame();
  // A listener of the start may have restarted the level: wire only the mini-game still live.
  if (ref && ref == CurrentMiniGameManager && ref->HasFailScreen()) WireFailScreen(ref.Get());
}

void MiniGameSystemManager::OnAfterActivatedFinished() {
  auto* miniGame = CurrentMiniGameManager.Get();
  if (!miniGame) return;
  if (_transitionCamera) _transitionCamera->gameObject()->SetActive(false);
  // Read before the event, since a listener of MiniGameStarted may restart the level and dispose
  // this mini-game.
  const bool hideRestart = miniGame->HideRestartButton();
  MiniGameStarted.Raise(miniGame->GameType());
  if (hideRestart) MiniGameStartedWithHideRestartOption.Raise();
}

// Connects the ad result and the popup buttons straight to the mini-game. The flag prevents
// duplicate listeners, and the SDK listener is stored because removal needs the same one.
void MiniGameSystemManager::WireFailScreen(MiniGameManager* miniGame) {
  if (_failScreenWired) return;
  _rewardedResultListener = SdkObjectCallback::Of<&MiniGameManager::OnRewardedResultedFromBus>(miniGame);
  QuillopSDK::AddListener(QuillopEvent::MediationRVHandle::OnRewardedResulted, _rewardedResultListener);
  _failScreenConnections += RewardedOptionPopupUI::WatchRewardedButtonClicked.Subscribe<&MiniGameManager::OnRewardedPressed>(miniGame);
  _failScreenConnections += RewardedOptionPopupUI::NoThanksClicked.Subscribe<&MiniGameManager::OnNoThanksPressed>(miniGame);
  _failScreenWired = true;
}

// The listeners point at the mini-game, so they have to come off before it is destroyed. Clearing
// the flag allows the next mini-game to be wired.
void MiniGameSystemManager::UnwireFailScreen() {
  if (!_failScreenWired) return;
  _failScreenWired = false;
  QuillopSDK::RemoveListener(QuillopEvent::MediationRVHandle::OnRewardedResulted, _rewardedResultListener);
  _rewardedResultListener = {};
  _failScreenConnections.DisconnectAll();
}

// ---- forwarders ----

void MiniGameSystemManager::ForwardScored(int amount, const GameData::FeedbackTypeList& feedback) {
  // Listeners subscribe to the host's events and need not follow each new mini-game instance.
  MiniGameScored.Raise(amount, feedback);
}
void MiniGameSystemManager::ForwardSecondaryScored(int amount, const GameData::FeedbackTypeList& feedback) {
  MiniGameSecondaryScored.Raise(amount, feedback);
}
void MiniGameSystemManager::ForwardKeyCollected(const engine::Vector3& position, const engine::Quaternion& rotation) {
  MiniGameInGameKeyCollected.Raise(position, rotation);
}

// ---- finish chain ----

void MiniGameSystemManager::OnClosingMiniGameSequenceStarted(bool /*success*/) {
  // Runs at the moment of the result, while the mini-game is still on screen; the rest of the
  // chain waits for the delayed event.
  if (auto* micro = GameManager::MicroGameSystemManager()) micro->CloseMicroGamesOnMiniGameFinish();
}

void MiniGameSystemManager::OnDelayedClosingMiniGameSequenceStarted() {
  engine::Ref<MiniGameManager> ref = CurrentMiniGameManager;
  if (!ref) return;
  auto* micro = GameManager::MicroGameSystemManager();
  if (!micro) {
    // With no micro-games to wait for, the chain moves on directly.
    ref->VanishMinigame();
    return;
  }
  // Registered before the close request below, so the event is caught even if it is raised during
  // that call.
  OnceAllMicroGamesFinished([this, ref] {
    if (ref && ref == CurrentMiniGameManager) ref->VanishMinigame();
  });
  micro->CloseMicroGamesOnMiniGameDelayedFinish();
}

void MiniGameSystemManager::OnMiniGameFinished(bool /*success*/, const MiniGameManager::FinishParameters&) {
  auto* miniGame = CurrentMiniGameManager.Get();
  if (!miniGame) return;
  // The first finish or restart fixes the play time; the flag keeps later steps from overwriting
  // it.
  if (!_gamePlayTimeSentOnThisGameplay) {
    _gamePlayTimeSentOnThisGameplay = true;
    _gamePlayTime = MeasureGameplayTime();
  }
  if (!GameManager::IsCallableMGS()) {
    QuillopSDK::TrackLevelEnd();
    if (const auto* keys = GameManager::TikTokEventKeyHolder()) {
      // Keys are looked up by a level number that starts at 1, so index 0 asks for level 1. The
      // saturating add keeps the highest index from wrapping, and a level without a key sends
      // nothing.
      if (auto key = keys->KeyForLevel(GameData::SaturatingAdd(LevelManager::Session.CurrentLevelIndex(), 1)))
        QuillopSDK::SendAppTrackingEvent(*key);
    }
  }
  // Comes last because the chain continues inside this call, through OnBeforeDeactivateFinished.
  miniGame->BeforeDeactivateMiniGame();
}

void MiniGameSystemManager::OnBeforeDeactivateFinished(bool restarted) {
  auto* miniGame = CurrentMiniGameManager.Get();
  if (!miniGame) return;
  // Both are closed without asking whether this level opened them, and before the end micro-game
  // appears.
  ScreenCalls::CloseOverlay(PrimaryMoneyOverlay);
  ScreenCalls::CloseOverlay(SecondaryMoneyOverlay);
  // A 2D end micro-game over the mini-game.
  OpenMicroGameThen(EntryAt(GameConfig::EndMicroGameOrder()), restarted, MicroGamePlace::Over,
                    [this](bool) { FreezeFrameAndDeactivate(); });
}

// Holds a still of the last view before the mini-game is deactivated. The reference is checked
// again after the hold, because the level may have been restarted meanwhile.
void MiniGameSystemManager::FreezeFrameAndDeactivate() {
  engine::Ref<MiniGameManager> ref = CurrentMiniGameManager;
  if (!ref) return;
  Snapshot(ref->MiniGameCamera(), false, [this, ref] {
    if (!ref || ref != CurrentMiniGameManager) return;
    // Switched on before the mini-game goes inactive, so a camera is in place when the mini-game's
    // own one goes.
    if (_transitionCamera) _transitionCamera->gameObject()->SetActive(true);
    ref->AfterDeactivateMinigame();
  });
}

void MiniGameSystemManager::OnAfterDeactivateFinished(bool success) {
  auto* miniGame = CurrentMiniGameManager.Get();
  if (!miniGame) return;
  // Stored in a field because disposal may come only after an end micro-game has finished.
  _isSuccessful = success;
  // A 3D end micro-game instead of the mini-game's last view.
  OpenMicroGameThen(EntryAt(GameConfig::EndMicroGameOrder()), false, MicroGamePlace::InsteadOfLastView,
                    [this](bool) { DisposeMiniGame(true, _isSuccessful); });
}

namespace {

// Used by the restore and for mini-games without fog of their own; those get the default fog,
// which may be on, rather than none.
void ApplyDefaultFog(engine::RenderSettings& scene) {
  scene.fog = DefaultRenderSettings::UseFog;
  scene.fogMode = DefaultRenderSettings::FogMode;
  scene.fogColor = DefaultRenderSettings::FogColor;
  scene.fogStartDistance = DefaultRenderSettings::FogStart;
  scene.fogEndDistance = DefaultRenderSettings::FogEnd;
  scene.fogDensity = DefaultRenderSettings::FogStrength;
}

}  // namespace

// The default sun is switched back on because a mini-game with its own sun turns it off. The
// refresh comes last so that it works from the restored skybox and ambient mode.
void MiniGameSystemManager::RestoreDefaultRenderSettings() {
  auto& scene = engine::RenderSettings::Current();
  scene.skybox = DefaultRenderSettings::Skybox;
  if (auto* sun = DefaultRenderSettings::SunSource.Get()) sun->gameObject()->SetActive(true);
  scene.ambientMode =
      DefaultRenderSettings::UseSkyboxAsEnvironmentLightning ? engine::AmbientMode::Skybox : engine::AmbientMode::Flat;
  scene.sun = DefaultRenderSettings::SunSource;
  ApplyDefaultFog(scene);
  engine::RenderSettings::RefreshEnvironmentLighting();
}

// Tears down the current mini-game. Only isFinished true raises the finish events; a restart or
// replacement ends silently.
void MiniGameSystemManager::DisposeMiniGame(bool isFinished, bool isSuccessful) {
  engine::Ref<MiniGameManager> ref = CurrentMiniGameManager;
  // Steps come off before the micro-games are dismissed, so nothing raised by the dismissal can
  // carry on with a level being torn down.
  RemovePendingSteps();
  // None outlives the mini-game it was opened for: dismissed without reward, and its pending
  // loads open nothing.
  if (auto* micro = GameManager::MicroGameSystemManager()) micro->DismissOpenMicroGames();
  if (!ref) return;
  MiniGameManager* miniGame = ref.Get();
  // Cut before the object is deactivated, so nothing it raises while closing re-enters the host's
  // chain.
  _miniGameConnections.DisconnectAll();
  UnwireFailScreen();

  RestoreDefaultRenderSettings();

  // What the finish events need is read while the mini-game still exists, and the attribute levels
  // are copied, because those events are raised after Destroy.
  const auto type = miniGame->GameType();
  const bool hideRestart = miniGame->HideRestartButton();
  LevelEndParameters parameters{std::any(isSuccessful), std::any(false), std::any(GameData::AttributeLevels(miniGame->AttributeLevels())),
                                std::any(miniGame->EndGameScore()), std::any(miniGame->GainScoreFeedbackTypes())};
  // Its pending delays go with it now, not at the end of the frame.
  engine::Tween::CancelInChildren(miniGame->gameObject(), false);
  engine::GameObject* object = miniGame->gameObject();
  object->SetActive(false);
  engine::Destroy(object);
  // Cleared before the finish events, so a listener that starts the next level finds no old
  // mini-game to dispose.
  CurrentMiniGameManager = nullptr;

  if (isFinished) {
    MiniGameFinished.Raise(type, parameters);
    if (hideRestart) MiniGameFinishedWithHideRestartOption.Raise();
  }
}

// ---- restarts ----

void MiniGameSystemManager::OnLevelRestarted() {
  // Records the length of the abandoned run, unless a finish has already fixed it.
  if (!_gamePlayTimeSentOnThisGameplay) {
    _gamePlayTimeSentOnThisGameplay = true;
    _gamePlayTime = MeasureGameplayTime();
  }
  // A restart that reloads the level disposes the running mini-game, also one with its own
  // restart system; only that mini-game's own internal restart keeps it.
  if (CurrentMiniGameManager && !_ownRestartUnderWay) DisposeMiniGame(false, true);
}

void MiniGameSystemManager::OnRestartedInternally() {
  auto* miniGame = CurrentMiniGameManager.Get();
  if (!miniGame) return;
  if (miniGame->HasOwnRestartSystem()) {
    // Up only while the event is raised, so an OnLevelRestarted arriving inside it keeps the
    // instance. An exception lowers it too; left up, later reloads would fail to dispose the old
    // mini-game.
    _ownRestartUnderWay = true;
    try {
      MiniGameRestartedWithHasOwnRestartOption.Raise();
    } catch (...) {
      _ownRestartUnderWay = false;
      throw;
    }
    _ownRestartUnderWay = false;
  } else
    MiniGameRestartedWithoutOwnRestartOption.Raise();
}

void MiniGameSystemManager::OnRewardedPopupOpening() {
  // Stores the time without fixing it, so play after a second chance still counts: a popup at 20 s
  // stores 20, and a finish at 35 s replaces it with 35.
  if (!_gamePlayTimeSentOnThisGameplay) _gamePlayTime = MeasureGameplayTime();
}

// ---- gameplay time ----

float MiniGameSystemManager::MeasureGameplayTime() {
  // Counts from the start set in ContinueActivation; nothing is subtracted here for pauses.
  return static_cast<float>(engine::Time::time() - _gamePlayStartTime);
}

// Updates the stored time but leaves it open, so StageCompleted can ask repeatedly during one run.
float MiniGameSystemManager::SetGameplayTimeToNow() {
  _gamePlayTime = MeasureGameplayTime();
  return _gamePlayTime;
}

// With stopNow the first call fixes the time: asked at 12 s it stores 12, and another such call at
// 20 s still returns 12. Without stopNow the time is measured afresh. The reset argument sets the
// same flag and leaves the start time alone.
float MiniGameSystemManager::GetGameplayTime(bool reset, bool stopNow) {
  if (stopNow) {
    if (_gamePlayTimeSentOnThisGameplay) return _gamePlayTime;
    _gamePlayTimeSentOnThisGameplay = true;
  }
  _gamePlayTime = MeasureGameplayTime();
  if (reset) _gamePlayTimeSentOnThisGameplay = true;
  return _gamePlayTime;
}

// ---- pause and resume ----

void MiniGameSystemManager::PauseMinigame(bool deactivateMinigame) {
  // Only open overlays are noted, so resuming brings back just those. On a second pause without a
  // resume they are already closed and are not listed twice.
  if (ScreenCalls::IsOverlayOpen(TutorialHandOverlay)) _toBeClosedOverlaysList.emplace_back(TutorialHandOverlay);
  if (ScreenCalls::IsOverlayOpen(DescriptionOverlay)) _toBeClosedOverlaysList.emplace_back(DescriptionOverlay);
  for (const auto& overlay : _toBeClosedOverlaysList) ScreenCalls::CloseOverlay(overlay);
  // Frozen, not reset: its animators, routines, delayed calls and tweens go on from here when
  // it is active again.
  if (deactivateMinigame && CurrentMiniGameManager) CurrentMiniGameManager->gameObject()->Freeze();
}

void MiniGameSystemManager::ResumeMinigame(bool activateMinigame) {
  // The list is moved out and emptied before anything reopens, so a pause triggered along the way
  // starts with a clean list.
  const auto overlays = std::move(_toBeClosedOverlaysList);
  _toBeClosedOverlaysList.clear();
  for (const auto& overlay : overlays) {
    ScreenCalls::OpenOverlay(overlay);
    if (overlay == DescriptionOverlay) ScreenCalls::RestartDescription();
    if (overlay == TutorialHandOverlay) TutorialManager::RestartTutorialHand();
  }
  if (auto* miniGame = CurrentMiniGameManager.Get()) {
    // Applied before the object becomes active, because the scene lighting may have been changed
    // during the pause.
    OpenLightAndShadowSettingsOverridedTemplate(*miniGame);
    if (activateMinigame) miniGame->gameObject()->SetActive(true);
  }
}

// ---- freeze-frame ----

void MiniGameSystemManager::Snapshot(engine::Camera* targetCamera, bool isInstant, std::function<void()> onComplete) {
  // Copies the target's view and renders it once. If either camera is missing the picture is
  // skipped, yet onComplete still runs, so the finish chain does not stall.
  if (_snapshotCamera && targetCamera) {
    auto* snap = _snapshotCamera.Get();
    snap->transform()->SetPosition(targetCamera->transform()->position());
    snap->transform()->SetRotation(targetCamera->transform()->rotation());
    snap->clearFlags = targetCamera->clearFlags;
    snap->backgroundColor = targetCamera->backgroundColor;
    // Leaves the UI layer out of the still: if UI were layer 5, the bit with value 32 would be
    // cleared and the other layers kept.
    snap->cullingMask = targetCamera->cullingMask & ~(1 << engine::LayerMask::NameToLayer("UI"));
    snap->nearClipPlane = targetCamera->nearClipPlane;
    snap->farClipPlane = targetCamera->farClipPlane;
    snap->orthographic = targetCamera->orthographic;
    snap->orthographicSize = targetCamera->orthographicSize;
    snap->fieldOfView = targetCamera->fieldOfView;
    snap->SetEnabled(true);
    snap->Render();
  }
  auto finish = [this, onComplete = std::move(onComplete)] {
    // Emptied first, since onComplete can lead to DisposeMiniGame, whose RemovePendingSteps would
    // otherwise try to cancel the tween that is running this code.
    _freezeFrameHold = {};
    if (_snapshotCamera) _snapshotCamera->SetEnabled(false);
    if (onComplete) onComplete();
  };
  if (isInstant) {
    finish();
    return;
  }
  // A new snapshot replaces one still on hold, and the earlier onComplete is dropped with it.
  if (_freezeFrameHold) engine::Tween::Cancel(gameObject(), _freezeFrameHold.uniqueId(), false);
  _freezeFrameHold = engine::Tween::DelayedCall(gameObject(), FreezeFrameHoldSeconds, std::move(finish));
}

// ---- lighting ----

void MiniGameSystemManager::OpenLightAndShadowSettingsOverridedTemplate(const ILightAndShadowSettingsOverridable& settings) {
  // Each value comes from the given settings or from the captured defaults, so a previous
  // mini-game's choice does not carry over.
  auto& scene = engine::RenderSettings::Current();
  scene.skybox = settings.Skybox() ? settings.Skybox() : DefaultRenderSettings::Skybox;
  auto* defaultSun = DefaultRenderSettings::SunSource.Get();
  if (auto* sun = settings.SunSource()) {
    scene.sun = sun;
    // Switched off so that two suns do not light the scene, unless the mini-game names the default
    // sun as its own.
    if (defaultSun && defaultSun != sun) defaultSun->gameObject()->SetActive(false);
  } else {
    scene.sun = defaultSun;
    if (defaultSun) defaultSun->gameObject()->SetActive(true);
  }
  scene.ambientMode = settings.UseSkyboxAsEnvironmentLightning() ? engine::AmbientMode::Skybox : engine::AmbientMode::Flat;
  // Opaque black counts as no colour chosen and gives the default; a colour such as 0.1, 0, 0, 1
  // is used as it is.
  const engine::Color black{0, 0, 0, 1};
  const auto ambient = settings.AmbientColor();
  scene.ambientLight = ambient == black ? DefaultRenderSettings::AmbientColor : ambient;
  scene.defaultReflectionMode = engine::DefaultReflectionMode::Custom;
  // The mini-game's own cubemap wins. Without one, UseDefaultCubeMap decides between the captured
  // cubemap and no custom reflection.
  if (auto cubemap = settings.Cubemap())
    scene.customReflection = cubemap;
  else
    scene.customReflection = settings.UseDefaultCubeMap() ? DefaultRenderSettings::Cubemap : nullptr;
  engine::QualitySettings::SetShadowDistance(settings.UseCustomShadowDistance() ? settings.CustomShadowDistance()
                                                                               : DefaultRenderSettings::ShadowDistance);
  if (settings.UseFog()) {
    scene.fog = true;
    scene.fogMode = settings.FogMode();
    scene.fogColor = settings.FogColor();
    scene.fogStartDistance = settings.FogStart();
    scene.fogEndDistance = settings.FogEnd();
    scene.fogDensity = settings.FogStrength();
  } else {
    ApplyDefaultFog(scene);
  }
  engine::RenderSettings::RefreshEnvironmentLighting();
}

}  // namespace MiniGameSystem::Managers
