#pragma once
// The auction on the mini-game bench, on an authored level or on level sheets of the test's
// own, with its helpers: the three buttons, the offer on show, presses as the player makes
// them, the analytics events it sends through the facade, and the rewarded video's outcome.
#include <algorithm>
#include <any>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/minigames/AuctionSale/AuctionButton.h"
#include "game/minigames/AuctionSale/AuctionSaleGameplayManager.h"
#include "game/minigames/AuctionSale/AuctionSaleMinigameManager.h"
#include "game/minigames/AuctionSale/AuctionSaleTemplate.h"
#include "game/minigames/AuctionSale/BuyerBehaviour.h"
#include "game/minigames/AuctionSale/RemainingOfferBehaviour.h"
#include "game/minigames/AuctionSale/SaleItem.h"
#include "platform/engine/Time.h"
#include "platform/services/mediation/MediationSdk.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/bus/EventPayloads.h"
#include "sdk/core/bus/QuillopEvent.h"
#include "tests/gamebench/MiniGameBench.h"

namespace auctionsaletest {

using namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts;
namespace GameData = MiniGameSystem::GameData;
namespace sdk = com::quillop::sdk;

class AuctionSaleFixture : public gamebench::MiniGameBench {
 protected:
  void StartOn(int levelIndex) {
    Sheets().clear();
    _level = levelIndex;
    Activate(GameData::MiniGameTypes::AuctionSale, levelIndex);
    ASSERT_NE(Gameplay(), nullptr);
    ListenToAnalytics();
  }
  // Levels of the test's own; the run plays the first.
  void StartOnSheets(std::vector<AuctionLevelSheet> levels) {
    Sheets() = std::move(levels);
    auto module = AuctionSaleModule();
    module.RegisterTemplate = [](const std::string& address) {
      engine::Assets::RegisterTemplate(address, [](engine::Transform* parent) { return BuildAuctionSaleTemplate(parent, Sheets()); });
    };
    Activate(module, 0);
    ASSERT_NE(Gameplay(), nullptr);
    ListenToAnalytics();
  }
  int _level = 0;
  static std::vector<AuctionLevelSheet>& Sheets() {
    static std::vector<AuctionLevelSheet> sheets;
    return sheets;
  }

  AuctionSaleMinigameManager* Game() const { return MiniGameBench::Game<AuctionSaleMinigameManager>(); }
  AuctionSaleGameplayManager* Gameplay() const { return Game() ? Game()->_gameplayManager.Get() : nullptr; }
  AuctionButton* Accept() const { return Gameplay()->_acceptButton.Get(); }
  AuctionButton* Decline() const { return Gameplay()->_declineButton.Get(); }
  AuctionButton* RewardedButton() const { return Game()->AuctionRewardedButton.Get(); }
  std::string Counter() const { return Gameplay()->_remainingOfferBehaviour->_remainingOffer->text; }
  static bool Shown(AuctionButton* b) {
    return b->_button->gameObject()->activeInHierarchy() && b->_button->transform()->localScale().x > 0.5f;
  }

  // Frames until the offer of the item is on show with its buttons grown in.
  void UntilOffer(int item, int offer) {
    ASSERT_TRUE(AdvanceUntil(
        [this, item, offer] {
          return Gameplay()->OfferOnShow() && Gameplay()->ItemIndex() == item && Gameplay()->OfferIndex() == offer &&
                 !engine::Tween::IsTweening(Accept()->_button->gameObject());
        },
        5))
        << "offer " << offer << " of item " << item << " never came; " << ContractJoined();
  }
  // A press as the player makes it (a tap where it reaches the button, else a click).
  void PressOn(AuctionButton* button) {
    ASSERT_TRUE(Click(button->_button.Get()));
    Frames(2);
  }
  // The authored bid of the level on show.
  int Bid(int item, int offer) const {
    const auto& level = Sheets().empty() ? AuctionSaleLevels()[static_cast<std::size_t>(_level % 5)] : Sheets()[0];
    return level[static_cast<std::size_t>(item)].bids[static_cast<std::size_t>(offer)];
  }
  std::string Score(int item, int offer) const { return "score " + std::to_string(Bid(item, offer)); }
  // The run's outcome without the measured finish delay, which is checked on its own: the
  // host counts it in whole frames from the frame the finish was asked in.
  std::vector<std::string> OutcomeWithoutDelay() const {
    auto texts = Outcome();
    std::erase_if(texts, [](const std::string& t) { return t.rfind("finish delay", 0) == 0; });
    return texts;
  }

  // The analytics events sent through the facade: their names, and whether any carried
  // parameters or options.
  struct Sent {
    std::string name;
    bool withData = false;
  };
  std::vector<Sent> sent;
  std::vector<std::string> SentButtonEvents() const {
    std::vector<std::string> names;
    for (const auto& s : sent)
      if (s.name.rfind("UI_Button_", 0) == 0) names.push_back(s.name);
    return names;
  }
  void ListenToAnalytics() {
    sdk::QuillopSDK::AddListener(sdk::QuillopEvent::InternalAnalytic::EventOccured, sdk::SdkObjectCallback([this](const std::any& payload) {
                                   if (const auto* e = std::any_cast<sdk::AnalyticEventData>(&payload))
                                     sent.push_back({e->eventName, !e->parameters.is_null() || !e->options.is_null()});
                                 }));
  }
  // The events the stand-ins wrote to the data folder, in order.
  std::vector<nlohmann::json> Events() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(DataFolder() / "events.jsonl");
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
  }

  // The next rewarded video shows and closes as scripted.
  static void NextVideo(platform::services::ShowOutcome outcome) {
    platform::services::ScriptedShow show;
    show.outcome = outcome;
    platform::services::MediationSdk::Instance().ScriptNextShow(platform::services::AdFormat::RewardedVideo, show);
  }
  // A rewarded result of any requester, as the mediation raises it.
  static void RaiseResult(const std::string& placement, bool rewarded) {
    sdk::QuillopSDK::SendSDKEvent(sdk::QuillopEvent::MediationRVHandle::OnRewardedResulted, sdk::RewardedResult{placement, rewarded});
  }
  // Declines the item's offers down to its last one.
  void DeclineToLast(int item, int offers) {
    for (int offer = 0; offer < offers - 1; ++offer) {
      UntilOffer(item, offer);
      PressOn(Decline());
    }
    UntilOffer(item, offers - 1);
  }
};

}  // namespace auctionsaletest
