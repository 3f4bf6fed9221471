/*
 * Opens micro-games from their templates, tracks the open ones and closes them around the end of
 * the mini-game. An opening goes from OpenMicroGame through an asynchronous load to OnLoaded and
 * Open, which subscribes to the new instance before activating it; the Finished event comes back
 * to OnMicroGameFinished, which untracks and destroys it. Each request stores _generation, and a
 * mini-game finish, a dismissal or the manager's destruction raises it, so loads still running are
 * dropped. Initialize has to run before any opening, because it supplies the template list.
 */
#include "game/microgames/MicroGameSystemManager.h"

#include <memory>
#include <type_traits>
#include <utility>

#include "game/framework/config/GameConfig.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/framework/managers/UIManager.h"
#include "game/framework/ui/ISaltScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using Config::GameConfig;

namespace {

// Subscribes a step that disconnects itself before it runs.
template <class... Args>
void Once(engine::EventSink<Args...>& event, std::type_identity_t<std::function<void(Args...)>> step,
          const engine::Object* owner) {
  // Allocated before subscribing because the handler needs the connection that Subscribe has yet
  // to return; both share it through the pointer.
  auto connection = std::make_shared<engine::Connection>();
  *connection = event.Subscribe(
      [connection, step = std::move(step)](Args... args) {
        // Disconnecting first means that a step which raises the same event again does not run
        // twice.
        connection->Disconnect();
        step(args...);
      },
      owner);
}

// The object that is shown, placed and destroyed for the micro-game: its ISaltScripts parent
// object, else its own.
engine::GameObject* HolderOf(MicroGameManager* microGame) {
  if (auto* salt = dynamic_cast<UI::ISaltScripts*>(microGame))
    if (auto* parent = salt->ParentObject()) return parent;
  return microGame->gameObject();
}

}  // namespace

void MicroGameSystemManager::Initialize(const MicroGamesTemplateList& list) {
  _microGames = list.MicroGameTemplates;
  // One -1 per level, so five levels give five entries. Only an empty order is filled in; one that
  // is already configured is kept. The size is taken now, so the level order must be set before
  // this call.
  const std::vector<int> none(GameConfig::LevelOrder().size(), -1);
  if (GameConfig::FrontMicroGameOrder().empty()) GameConfig::SetFrontMicroGameOrder(none);
  if (GameConfig::EndMicroGameOrder().empty()) GameConfig::SetEndMicroGameOrder(none);
  _isInitialized = true;
}

void MicroGameSystemManager::OnDestroy() { ++_generation; }

// ---- rules ----

const MicroGameOpenCondition* MicroGameSystemManager::RuleOf(MicroGameTypes type) const {
  // The first row naming the kind wins. A kind without a row has no rule, and Check then refuses
  // it.
  for (const auto& row : _microGameConditions)
    if (row.MicroGameTypes == type) return row.CanBeOpenedCondition();
  return nullptr;
}

bool MicroGameSystemManager::Check(GameData::MiniGameTypes miniGameType, MicroGameTypes microType, bool restarted,
                                   const std::string& gameType, bool hasRewarded, int prize, bool is2D) const {
  const auto* rule = RuleOf(microType);
  // The rule's own 2D flag must match the question. The wheel is 3D, so it can pass the outside
  // check but fails the inside one whatever its other conditions say.
  return rule && rule->Is2D() == is2D &&
         rule->CheckMicrogameCanBeOpened(miniGameType, restarted, gameType, hasRewarded, prize);
}

bool MicroGameSystemManager::CheckMicroGameShouldOpenOutsideOfMinigamesActivation(
    GameData::MiniGameTypes miniGameType, MicroGameTypes microType, bool restarted, const std::string& gameType,
    bool miniGameHasRewardedObjects, int rewardedObjectPrize) const {
  return Check(miniGameType, microType, restarted, gameType, miniGameHasRewardedObjects, rewardedObjectPrize, false);
}

bool MicroGameSystemManager::CheckMicroGameShouldOpenInsideOfMinigamesActivation(
    GameData::MiniGameTypes miniGameType, MicroGameTypes microType, bool restarted, const std::string& gameType,
    bool miniGameHasRewardedObjects, int rewardedObjectPrize) const {
  return Check(miniGameType, microType, restarted, gameType, miniGameHasRewardedObjects, rewardedObjectPrize, true);
}

std::vector<MicroGameTypes> MicroGameSystemManager::GetMicroGamesThatStaysOpenDuringGame(
    GameData::MiniGameTypes miniGameType, bool restarted, const std::string& gameType,
    bool miniGameHasRewardedObjects) const {
  // Keeps row order. A kind named by two rows would be listed, and so opened, twice.
  std::vector<MicroGameTypes> kinds;
  for (const auto& row : _microGameConditions) {
    const auto* rule = row.CanBeOpenedCondition();
    if (rule && rule->CheckMicrogameShouldBeOpenDuringGame(miniGameType, row.MicroGameTypes, restarted, gameType,
                                                           miniGameHasRewardedObjects))
      kinds.push_back(row.MicroGameTypes);
  }
  return kinds;
}

void MicroGameSystemManager::OpenStayingOpenMicroGames(Managers::MiniGameManager* miniGame, bool restarted) {
  if (!miniGame) return;
  const auto kinds = GetMicroGamesThatStaysOpenDuringGame(miniGame->GameType(), restarted,
                                                          Managers::LevelManager::Session.GameType(),
                                                          miniGame->IsRewardedObjectsValid());
  for (const auto kind : kinds) OpenMicroGame(miniGame, kind);
}

// Opens at most the one named kind, and only if it would stay open. The game code comes from the
// caller here, not from the current session as in the other overload.
void MicroGameSystemManager::OpenStayingOpenMicroGames(Managers::MiniGameManager* miniGame, bool restarted,
                                                       MicroGameTypes microType, const std::string& gameLetter) {
  if (!miniGame) return;
  for (const auto kind :
       GetMicroGamesThatStaysOpenDuringGame(miniGame->GameType(), restarted, gameLetter, miniGame->IsRewardedObjectsValid()))
    if (kind == microType) {
      OpenMicroGame(miniGame, kind);
      return;
    }
}

// ---- opening ----

void MicroGameSystemManager::OpenMicroGame(Managers::MiniGameManager* miniGame, MicroGameTypes type,
                                           Action beforeActivation, Action afterActivation, Action beforeDeactivation,
                                           Action afterDeactivation) {
  InstantiateMicroGame(miniGame, type, std::move(beforeActivation), std::move(afterActivation),
                       std::move(beforeDeactivation), std::move(afterDeactivation));
}

// Reports an opening that failed as a finish without reward, so a flow waiting on
// MicroGameFinished goes on although MicroGameStarted was never raised.
void MicroGameSystemManager::NotOpened() { MicroGameFinished.Raise(false); }

void MicroGameSystemManager::InstantiateMicroGame(Managers::MiniGameManager* miniGame, MicroGameTypes type,
                                                  Action beforeActivation, Action afterActivation,
                                                  Action beforeDeactivation, Action afterDeactivation) {
  const int index = static_cast<int>(type);
  // The kind is the position in the template list, so the range is checked before the key is
  // looked up.
  if (index < 0 || index >= static_cast<int>(_microGames.size()) || !_microGames[static_cast<std::size_t>(index)].RuntimeKeyIsValid()) {
    engine::Debug::LogError(std::string(InvalidAddressError) + ": " + std::string(ToString(type)));
    NotOpened();
    return;
  }
  Request request;
  request.miniGame = miniGame;
  // Remembers that a mini-game was given. After the load an empty reference alone could mean
  // either that none was given or that it has since been destroyed.
  request.forMiniGame = miniGame != nullptr;
  request.type = type;
  request.callbacks[0] = std::move(beforeActivation);
  request.callbacks[1] = std::move(afterActivation);
  request.callbacks[2] = std::move(beforeDeactivation);
  request.callbacks[3] = std::move(afterDeactivation);
  request.generation = _generation;

  // Counted before the load starts, so the decrement in OnLoaded has its match.
  ++_pendingLoads;
  _loadHandle = _microGames[static_cast<std::size_t>(index)].LoadAssetAsync<engine::Template>();
  // The manager may be gone when the load completes; the reference then tests false and the result
  // is ignored.
  engine::Ref<MicroGameSystemManager> self(this);
  // Shared because the handler needs its own id to remove itself, and that id is known only once
  // AddCompleted returns.
  auto completion = std::make_shared<std::uint64_t>(0);
  auto handle = _loadHandle;
  *completion = handle.AddCompleted([self, completion, request = std::move(request)](engine::AsyncHandle<engine::Template> done) {
    done.RemoveCompleted(*completion);
    if (self) self->OnLoaded(done, request);
  });
}

void MicroGameSystemManager::OnLoaded(engine::AsyncHandle<engine::Template> handle, const Request& request) {
  --_pendingLoads;
  const std::string kind(ToString(request.type));
  // A request made at generation 4 is stale once a mini-game finish has moved the manager to 5,
  // and so is one whose mini-game has gone. Unlike a failed load, it ends here without raising
  // MicroGameFinished.
  if (request.generation != _generation || (request.forMiniGame && !request.miniGame)) {
    engine::Debug::LogWarning(StaleLoadWarning + kind);
    return;
  }
  auto tmpl = handle.Result();
  if (handle.Status() != engine::AsyncStatus::Succeeded || !tmpl) {
    engine::Debug::LogError(std::string(LoadFailedError) + " (" + kind + ")");
    NotOpened();
    return;
  }
  Open(*tmpl, request);
}

void MicroGameSystemManager::Open(const engine::Template& tmpl, const Request& request) {
  engine::GameObject* instance = engine::Assets::Instantiate(tmpl, transform(), true);
  auto* microGame = instance ? instance->GetComponentInChildren<MicroGameManager>(true) : nullptr;
  if (!microGame) {
    engine::Debug::LogError("The micro game template carries no MicroGameManager: " + std::string(ToString(request.type)));
    if (instance) engine::Destroy(instance);
    NotOpened();
    return;
  }
  // Set before activation, because Placement and the rule lookups on closing read the kind;
  // otherwise the default kind would be used.
  microGame->SetMicroGameType(request.type);
  Once(microGame->Started, [](MicroGameManager* started) { MicroGameStarted.Raise(started); }, this);
  Once(microGame->Finished, [this](MicroGameManager* finished, bool rewarded) { OnMicroGameFinished(finished, rewarded); },
       this);

  engine::GameObject* holder = HolderOf(microGame);
  if (microGame->Is2DGame) {
    if (auto* salt = dynamic_cast<UI::ISaltScripts*>(microGame))
      salt->Enable();
    else
      microGame->gameObject()->SetActive(true);
  }

  // The order must match request.callbacks as InstantiateMicroGame fills it: 0 and 1 around
  // activation, 2 and 3 around deactivation.
  engine::EventSink<>* steps[4] = {&microGame->BeforeActivatedFinished, &microGame->AfterActivatedFinished,
                                   &microGame->BeforeDeactivatedFinished, &microGame->AfterDeactivatedFinished};
  for (int i = 0; i < 4; ++i) {
    // Copied because the handler outlives the request. An empty callback is allowed and skipped
    // when the event comes.
    auto callback = request.callbacks[i];
    Once(*steps[i], [callback] {
      if (callback) callback();
    }, this);
  }

  if (microGame->Is2DGame)
    if (auto* screens = Managers::GameManager::UIManager()) screens->Set2DMicroGameUnderOverlay(holder->transform());
  // Done after any move under the overlay, since the sibling order applies to the parent the
  // holder ends up with.
  holder->transform()->SetAsLastSibling();
  // Tracked before activation, so a micro-game that finishes while it is being activated is still
  // found and removed by OnMicroGameFinished.
  _openMicroGames.emplace_back(microGame);
  microGame->ActivateMicroGame(request.miniGame.Get());
}

void MicroGameSystemManager::OnMicroGameFinished(MicroGameManager* microGame, bool rewardedWatched) {
  // Removed before the event below, so its listeners see a list without this micro-game.
  // References to destroyed ones are dropped in the same pass.
  std::erase_if(_openMicroGames, [microGame](const auto& open) { return !open || open.Get() == microGame; });
  engine::GameObject* holder = HolderOf(microGame);
  MicroGameFinished.Raise(rewardedWatched);
  engine::Destroy(holder);
}

// ---- closing ----

void MicroGameSystemManager::WatchClosing(MicroGameManager* microGame) {
  // Relies on the Finished handler added in Open having already taken this micro-game off the
  // list. With two closing, the first finds the other still listed and stays silent; the second
  // finds the list empty and reports.
  Once(microGame->Finished, [this](MicroGameManager*, bool) {
    if (_openMicroGames.empty()) AllMicroGamesFinished.Raise();
  }, this);
}

void MicroGameSystemManager::CloseMicroGamesOnMiniGameFinish() {
  ++_generation;
  // Iterates over a copy, because the base closing deactivates at once and OnMicroGameFinished
  // then erases from _openMicroGames inside this loop.
  const auto open = _openMicroGames;
  for (const auto& ref : open) {
    auto* microGame = ref.Get();
    if (!microGame || microGame->IsClosing() || microGame->IsDeactivated()) continue;
    const auto* rule = RuleOf(microGame->MicroGameType());
    // Left open for CloseMicroGamesOnMiniGameDelayedFinish.
    if (rule && rule->CloseOnMiniGameDelayedFinish()) continue;
    // Must come before the closing, which may raise Finished within the call.
    WatchClosing(microGame);
    microGame->MarkClosing();
    // Called directly because the base ForceMicroGameClosing would return at once after
    // MarkClosing.
    microGame->_HandleMicroGameClosing(false);
  }
}

void MicroGameSystemManager::CloseMicroGamesOnMiniGameDelayedFinish() {
  std::erase_if(_openMicroGames, [](const auto& open) { return !open; });
  // With nothing left open no Finished event will come, so the end is reported here directly.
  if (_openMicroGames.empty()) {
    AllMicroGamesFinished.Raise();
    return;
  }
  const auto open = _openMicroGames;
  for (const auto& ref : open) {
    auto* microGame = ref.Get();
    if (!microGame || microGame->IsDeactivated()) continue;
    const auto* rule = RuleOf(microGame->MicroGameType());
    if (!rule || !rule->CloseOnMiniGameDelayedFinish()) continue;
    if (!microGame->IsClosing()) WatchClosing(microGame);
    microGame->ForceMicroGameClosing(false);
  }
}

// No closing watcher is added, so AllMicroGamesFinished is not raised for these. MicroGameFinished
// is still raised with false for each one, through the handler from Open.
void MicroGameSystemManager::DismissOpenMicroGames() {
  ++_generation;
  const auto open = _openMicroGames;
  for (const auto& ref : open)
    if (auto* microGame = ref.Get(); microGame && !microGame->IsDeactivated()) microGame->Dismiss();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
