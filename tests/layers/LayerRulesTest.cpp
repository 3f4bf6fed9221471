// The project's layer rules: planted includes against the dependency direction are each
// reported with the rules they break, allowed ones are not, the game's two SDK service
// exceptions hold for their exact headers only, and the real source tree keeps the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/layers/FixtureTree.h"
#include "tests/layers/IncludeChecker.h"
#include "tests/layers/LayerRules.h"

namespace layercheck {
namespace {

// One include planted in a fixture tree and the ids of the rules it breaks (none: allowed).
struct Planted {
  // Path of the including file below the fixture root. Its folder decides which rules cover it,
  // and it must lie in one of the CheckedFolders or it is not read.
  std::string file;
  // Written between the quotes as a path from the root. The target need not exist: with no such
  // file beside the includer, it is judged as written.
  std::string target;
  // Rule ids as they stand in ProjectLayerRules, each once; their order is free because the
  // verdicts are sorted.
  std::vector<std::string> breaks;
};

// Expected and actual results are compared in this form. It leaves out the line number, which
// depends on how many includes were planted in the same file before.
std::string Verdict(const std::string& file, const std::string& target, const std::string& ruleId) {
  return file + " -> " + target + " [" + ruleId + "]";
}

// Writes the planted includes and returns the verdicts the rules give, against the expected.
void ExpectVerdicts(const std::vector<Planted>& planted) {
  // A fresh tree for each call, so the includes of one test cannot turn up in the verdicts of
  // another.
  FixtureTree tree;
  std::vector<std::string> expected;
  for (const auto& p : planted) {
    tree.Write(p.file, "#include \"" + p.target + "\"\n");
    // An allowed include adds nothing here, so any verdict the rules give on it shows up as a
    // surplus and fails the comparison.
    for (const auto& rule : p.breaks) expected.push_back(Verdict(p.file, p.target, rule));
  }
  std::vector<std::string> actual;
  // Goes the same way as the check of the real tree: the files are read back from disk, resolved
  // and judged by the project's own rules.
  for (const auto& v : CheckIncludes(ReadIncludes(tree.root(), CheckedFolders()), ProjectLayerRules()))
    actual.push_back(Verdict(v.file, v.target, v.ruleId));
  // The checker reports in file order, the table is grouped by layer, so both sides are sorted.
  // Duplicates are kept, which means a rule reported twice for one include fails too.
  std::sort(expected.begin(), expected.end());
  std::sort(actual.begin(), actual.end());
  EXPECT_EQ(actual, expected);
}

// Keeps the rows that break no rule, in table order.
std::vector<Planted> Allowed(const std::vector<Planted>& planted) {
  std::vector<Planted> allowed;
  std::copy_if(planted.begin(), planted.end(), std::back_inserter(allowed), [](const Planted& p) { return p.breaks.empty(); });
  return allowed;
}

// Samples for the project's rules, allowed and forbidden side by side. A file can be covered by
// several rules, and a row must name each one it breaks. ShoesAds.cpp is under both game/ and
// game/minigames/, and the mediation header is in neither allowed list, so it breaks "game" and
// "mini-games". A row that lists too few ids fails just like one that lists too many.
const std::vector<Planted>& PlantedIncludes() {
  // Exceptions decide which ids appear. Host.cpp in the framework breaks only "framework", since
  // "mini-game folders" excepts that folder, while microgames/Shoes.cpp is not excepted and breaks
  // "micro-games" as well. The auction sale is excepted from "mini-games" and has its own rule, so
  // its scene include yields the single id "auction sale".
  static const std::vector<Planted> planted{
      // The engine and the vendor stand-ins.
      {"platform/engine/ui/Canvas.cpp", "platform/engine/Log.h", {}},
      {"platform/engine/Engine.cpp", "platform/services/mediation/MediationSdk.h", {"engine"}},
      {"platform/engine/Assets.cpp", "sdk/core/QuillopSDK.h", {"engine"}},
      {"platform/services/mediation/MediationSdk.cpp", "platform/engine/Log.h", {}},
      {"platform/services/net/Https.cpp", "sdk/core/SDKException.h", {"stand-ins"}},
      {"platform/services/store/Store.cpp", "game/framework/managers/GameManager.h", {"stand-ins"}},
      // The SDK.
      {"sdk/core/bus/QuillopSDKBus.cpp", "platform/services/common/CallLog.h", {}},
      {"sdk/core/QuillopSDK.cpp", "sdk/services/ads/Ads.h", {"sdk core"}},
      {"sdk/core/timer/Timer.cpp", "game/framework/managers/GameManager.h", {"sdk core"}},
      {"sdk/services/ads/Ads.cpp", "sdk/core/QuillopSDK.h", {}},
      {"sdk/services/ads/Rewarded.cpp", "game/framework/managers/GameManager.h", {"sdk services"}},
      {"sdk/services/rating/Rating.cpp", "tools/console/Console.h", {"sdk services"}},
      // The game at large.
      {"game/framework/managers/LevelManager.cpp", "sdk/core/bus/EventPayloads.h", {}},
      {"game/ui/panels/GamePanelUI.cpp", "game/framework/managers/UIManager.h", {}},
      {"game/framework/managers/AdsManager.cpp", "platform/services/mediation/MediationSdk.h", {"game"}},
      {"game/ui/popups/Popup.cpp", "sdk/services/SdkServicesBootstrap.h", {"game"}},
      {"game/ui/overlays/Overlay.cpp", "app/FlowReport.h", {"game"}},
      {"game/ui/overlays/Feedback.cpp", "tests/support/EngineFixture.h", {"game"}},
      // A mini-game and its player.
      {"game/minigames/Shoes/ShoesPlayer.cpp", "game/minigames/Shoes/ShoesLevelManager.h", {}},
      {"game/minigames/Shoes/ShoesModule.cpp", "game/minigames/MiniGameModule.h", {}},
      {"game/minigames/Shoes/ShoesTools.cpp", "game/minigames/Coins/CoinsTools.h", {}},
      {"game/minigames/Shoes/ShoesLevelManager.cpp", "game/framework/managers/MiniGameManager.h", {}},
      {"game/minigames/Shoes/ShoesCustomer.cpp", "platform/engine/Log.h", {}},
      {"game/minigames/Shoes/ShoesOffer.cpp", "sdk/core/QuillopSDK.h", {"mini-games"}},
      {"game/minigames/AuctionSale/AuctionSaleMinigameManager.cpp", "sdk/core/QuillopSDK.h", {}},
      {"game/minigames/AuctionSale/AuctionSaleResult.cpp", "sdk/core/bus/EventPayloads.h", {}},
      {"game/minigames/AuctionSale/AuctionSaleEvents.cpp", "sdk/core/bus/QuillopEvent.h", {}},
      {"game/minigames/AuctionSale/AuctionSaleStore.cpp", "sdk/core/store/UserData.h", {"auction sale"}},
      {"game/minigames/AuctionSale/AuctionSaleScene.cpp", "game/scene/GameScene.h", {"auction sale"}},
      {"game/minigames/Shoes/ShoesAutoplay.cpp", "game/autoplay/Autoplayer.h", {"mini-games"}},
      {"game/minigames/Shoes/ShoesScene.cpp", "game/scene/GameScene.h", {"mini-games"}},
      {"game/minigames/Shoes/ShoesPanel.cpp", "game/ui/panels/GamePanelUI.h", {"mini-games"}},
      {"game/minigames/Shoes/ShoesChest.cpp", "game/microgames/Chestroom/BaseChestBehaviour.h", {"mini-games"}},
      {"game/minigames/Shoes/ShoesStore.cpp", "sdk/core/store/UserData.h", {"mini-games"}},
      {"game/minigames/Shoes/ShoesAds.cpp", "platform/services/mediation/MediationSdk.h", {"game", "mini-games"}},
      {"game/minigames/ScriptedPlayer.cpp", "game/autoplay/Autoplayer.h", {"mini-games"}},
      {"game/minigames/MiniGames.cpp", "game/minigames/Shoes/ShoesModule.h", {}},
      // Reaching a mini-game only through the list.
      {"game/autoplay/Autoplayer.cpp", "game/minigames/MiniGames.h", {}},
      {"game/scene/TemplateLists.cpp", "game/minigames/MiniGameModule.h", {}},
      {"game/autoplay/ShoesHelper.cpp", "game/minigames/Shoes/ShoesPlayer.h", {"through the list"}},
      {"game/scene/ShoesTemplates.cpp", "game/minigames/Shoes/ShoesTemplate.h", {"through the list"}},
      {"game/framework/managers/Host.cpp", "game/minigames/Shoes/ShoesLevelManager.h", {"framework"}},
      {"game/ui/panels/ShoesPanel.cpp", "game/minigames/Shoes/ShoesTools.h", {"mini-game folders"}},
      {"app/Shoes.cpp", "game/minigames/Shoes/ShoesTools.h", {"mini-game folders"}},
      {"tools/Inspector.cpp", "game/minigames/Shoes/ShoesTools.h", {"mini-game folders"}},
      // The micro-games.
      {"game/microgames/MicroGameSystemManager.cpp", "game/framework/config/GameConfig.h", {}},
      {"game/microgames/Chestroom/Chest.cpp", "game/microgames/MicroGameManager.h", {}},
      {"game/microgames/Wheel/Wheel.cpp", "sdk/core/QuillopSDK.h", {}},
      {"game/microgames/Chestroom/ChestScene.cpp", "game/scene/GameScene.h", {"micro-games"}},
      {"game/microgames/Offer.cpp", "game/ui/panels/GamePanelUI.h", {"micro-games"}},
      {"game/microgames/Keys.cpp", "sdk/core/store/UserData.h", {"micro-games"}},
      {"game/microgames/Shoes.cpp", "game/minigames/Shoes/ShoesTools.h", {"micro-games", "mini-game folders"}},
      // The tester console and the app.
      {"tools/console/Console.cpp", "sdk/services/ads/Ads.h", {}},
      {"tools/console/Commands.cpp", "platform/services/mediation/MediationSdk.h", {}},
      {"tools/console/Levels.cpp", "game/framework/managers/LevelManager.h", {"console"}},
      {"tools/console/Shoes.cpp", "game/minigames/Shoes/ShoesTools.h", {"console", "mini-game folders"}},
      {"app/main.cpp", "sdk/services/SdkServicesBootstrap.h", {}},
      {"app/Scene.cpp", "game/scene/GameScene.h", {}},
      {"app/Console.cpp", "tools/console/Console.h", {}},
      {"app/Support.cpp", "tests/support/EngineFixture.h", {"app"}},
  };
  return planted;
}

// Plants the whole table in one tree, so a rule that reports too much on a neighbouring row is
// noticed as well.
TEST(LayerRulesTest, EachPlantedIncludeAgainstTheDirectionIsReportedWithTheRulesItBreaks) {
  ExpectVerdicts(PlantedIncludes());
}

// Here the expected list is empty: a tree without a single forbidden include must give no verdict
// at all.
TEST(LayerRulesTest, ATreeOfAllowedIncludesPasses) {
  const auto allowed = Allowed(PlantedIncludes());
  // With no rows, expected and actual would both be empty and the test would pass without checking
  // anything; this stops it if the table loses its allowed samples.
  ASSERT_GT(allowed.size(), 20u);
  ExpectVerdicts(allowed);
}

TEST(LayerRulesTest, TheGamesTwoSdkServiceExceptionsPassOnlyForTheirExactHeaders) {
  ExpectVerdicts({
      {"game/framework/managers/NoTouchInterstitialManager.h", "sdk/services/notouch/NoTouchInterstitialController.h", {}},
      {"game/scene/GameScene.cpp", "sdk/services/analytics/InGameAnalyticsProvider.h", {}},
      {"game/framework/A.cpp", "sdk/services/notouch/NoTouchInterstitialController.cpp", {"game"}},
      {"game/framework/B.cpp", "sdk/services/notouch/NoTouchSettings.h", {"game"}},
      {"game/framework/C.cpp", "sdk/services/analytics/AnalyticsRouter.h", {"game"}},
      {"game/framework/D.cpp", "sdk/services/InGameAnalyticsProvider.h", {"game"}},
      {"game/minigames/Shoes/Shoes.cpp", "sdk/services/notouch/NoTouchInterstitialController.h", {"mini-games"}},
      {"game/microgames/Wheel.cpp", "sdk/services/analytics/InGameAnalyticsProvider.h", {"micro-games"}},
  });
}

// The check on the real sources; the tests above show that the rules can catch what it looks for.
TEST(LayerRulesTest, TheSourceTreeKeepsTheDependencyDirection) {
  // VERIMO_SOURCE_DIR has to be the source root, because the folders and the rule patterns are
  // relative to it.
  const auto includes = ReadIncludes(VERIMO_SOURCE_DIR, CheckedFolders());
  // ReadIncludes skips absent folders silently, so a wrong root would give no includes, hence no
  // violations, and the test would pass. The assertion turns that into a failure.
  ASSERT_FALSE(includes.empty()) << "no include read below " << VERIMO_SOURCE_DIR;
  const auto violations = CheckIncludes(includes, ProjectLayerRules());
  // On failure Describe prints a line for each violation with the file, the line number, the
  // target and the rule in words, enough to find the include to change.
  EXPECT_TRUE(violations.empty()) << violations.size() << " includes against the layers:\n" << Describe(violations);
}

}  // namespace
}  // namespace layercheck
