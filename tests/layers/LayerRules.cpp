#include "tests/layers/LayerRules.h"

namespace layercheck {

namespace {

const std::string kEngine = "platform/engine/**";
const std::string kStandIns = "platform/services/**";
const std::string kSdkCore = "sdk/core/**";
const std::string kSdkServices = "sdk/services/**";
const std::string kGame = "game/**";
const std::string kFramework = "game/framework/**";
const std::string kMiniGames = "game/minigames/**";
// A mini-game's own folder; files directly in game/minigames/ are the list and its types.
const std::string kMiniGameFolders = "game/minigames/*/**";
const std::string kMicroGames = "game/microgames/**";
// The floating 3D items and their overlays, which the chest keys build on.
const std::string kOverlays = "game/ui/overlays/**";
const std::string kAutoplay = "game/autoplay/**";
const std::string kScene = "game/scene/**";
const std::string kTools = "tools/**";
const std::string kConsole = "tools/console/**";
const std::string kApp = "app/**";

// The two SDK service components the game meets directly.
const std::string kNoTouchController = "sdk/services/notouch/NoTouchInterstitialController.h";
const std::string kSdkGameAnalyticsProvider = "sdk/services/analytics/InGameAnalyticsProvider.h";

// The one mini-game that calls the SDK itself: it sends its own analytics events and asks
// for its own rewarded video.
const std::string kAuctionSale = "game/minigames/AuctionSale/**";

// What a mini-game or micro-game that calls the SDK itself names: the facade, the payload
// types its calls and results carry, and the bus event names.
const std::string kFacade = "sdk/core/QuillopSDK.h";
const std::string kFacadePayloads = "sdk/core/bus/EventPayloads.h";
const std::string kFacadeEventNames = "sdk/core/bus/QuillopEvent.h";

}  // namespace

const std::vector<std::string>& CheckedFolders() {
  static const std::vector<std::string> folders{"platform", "sdk", "game", "tools", "app"};
  return folders;
}

const std::vector<LayerRule>& ProjectLayerRules() {
  static const std::vector<LayerRule> rules{
      {"engine", "the engine includes only the engine", {kEngine}, {}, {kEngine}, {}},
      {"stand-ins", "the vendor stand-ins include only the engine and the stand-ins", {kStandIns}, {},
       {kEngine, kStandIns}, {}},
      {"sdk core", "the SDK core includes only the engine, the vendor stand-ins and the SDK core", {kSdkCore}, {},
       {kEngine, kStandIns, kSdkCore}, {}},
      {"sdk services", "the SDK services include only the engine, the vendor stand-ins and the SDK", {kSdkServices}, {},
       {kEngine, kStandIns, kSdkCore, kSdkServices}, {}},
      {"game",
       "the game includes only the engine, the SDK core and the game; of the SDK services only the no-touch "
       "interstitial controller and the SDK's in-game analytics provider",
       {kGame}, {}, {kEngine, kSdkCore, kGame, kNoTouchController, kSdkGameAnalyticsProvider}, {}},
      {"mini-games",
       "a mini-game and its scripted player include only game/minigames/, the framework and the engine; the auction "
       "sale also the SDK's facade",
       {kMiniGames}, {kAuctionSale}, {kMiniGames, kFramework, kEngine}, {}},
      {"auction sale",
       "the auction sale, the one mini-game that meets the SDK itself, includes only game/minigames/, the framework, "
       "the engine and the SDK's facade",
       {kAuctionSale}, {}, {kMiniGames, kFramework, kEngine, kFacade, kFacadePayloads, kFacadeEventNames}, {}},
      {"through the list",
       "game/autoplay/ and game/scene/ reach a mini-game only through the list in game/minigames/, never its folder",
       {kAutoplay, kScene}, {}, {}, {kMiniGameFolders}},
      {"framework", "the framework never names a mini-game", {kFramework}, {}, {}, {kMiniGameFolders}},
      {"mini-game folders", "only the mini-games and their list include a mini-game's folder", {kGame, kTools, kApp},
       {kMiniGames, kAutoplay, kScene, kFramework}, {}, {kMiniGameFolders}},
      {"micro-games",
       "the micro-games include only game/microgames/, the framework, the UI overlays, the engine and the SDK's facade",
       {kMicroGames}, {}, {kMicroGames, kFramework, kOverlays, kEngine, kFacade, kFacadePayloads, kFacadeEventNames}, {}},
      {"console", "the tester console includes only the engine, the vendor stand-ins, the SDK and tools/", {kConsole},
       {}, {kEngine, kStandIns, kSdkCore, kSdkServices, kTools}, {}},
      {"app", "the app includes only the project's own layers", {kApp}, {},
       {"platform/**", "sdk/**", kGame, kTools, kApp}, {}},
  };
  return rules;
}

}  // namespace layercheck
