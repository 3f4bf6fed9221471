/*
 * Builds the auction's object tree in code and registers it as a template. The builder makes the
 * root with its manager, then the camera and canvas, then the gameplay, storing a reference to
 * each part in the component that uses it. Level sheets become gameplay data whose items are
 * factories, so an item's objects are made when its template is instantiated rather than with the
 * tree. The module record gives the host the registration function, level count and scripted
 * player.
 */
#include "game/minigames/AuctionSale/AuctionSaleTemplate.h"

#include "game/minigames/AuctionSale/AuctionButton.h"
#include "game/minigames/AuctionSale/AuctionSaleGameplayManager.h"
#include "game/minigames/AuctionSale/AuctionSaleMinigameManager.h"
#include "game/minigames/AuctionSale/AuctionSalePlayer.h"
#include "game/minigames/AuctionSale/BuyerBehaviour.h"
#include "game/minigames/AuctionSale/RemainingOfferBehaviour.h"
#include "game/minigames/AuctionSale/SaleItem.h"
#include "game/minigames/AuctionSale/SellerBehaviour.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Element;
using Authoring::TriggerController;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the camera looks along +z at the hall) ----
constexpr int BuyerCount = 4;
constexpr float BuyerSpacing = 2;
constexpr float BuyerClipSeconds = 0.5f;
const Vector3 CameraPosition{0, 2, -10};
constexpr float CameraFieldOfView = 60;
// Depth runs away from the camera: item at z 0, seller at 1.5, buyers at 3.
const Vector3 ItemPlace{0, 1, 0};
const Vector3 SellerPlace{0, 0.5f, 1.5f};
const Vector3 BubbleOffset{0, 2.2f, 0};
// BuyerBehaviour takes this as the full size of the bubble when it shows an offer.
const Vector3 BubbleScale{0.8f, 0.8f, 0.8f};
const Vector2 ButtonSize{380, 200};
// The two positions are 500 apart and each button is 380 wide, which leaves a gap of 120.
const Vector2 AcceptAt{-250, -650};
const Vector2 DeclineAt{250, -650};  // the rewarded button takes its place at the last offer
const Vector2 CounterAt{0, 760};

AuctionButton* Button(const char* name, Transform* canvas, const Vector2& at, DecisionType decision) {
  auto* o = Element(name, canvas, at, ButtonSize);
  o->AddComponent<engine::Image>();
  auto* auction = o->AddComponent<AuctionButton>();
  auction->_button = o->AddComponent<engine::Button>();
  auction->_decision = decision;
  // Scale zero keeps the button invisible until it is grown in.
  o->transform()->SetLocalScale(Vector3(0.0f));
  return auction;
}

// Runs once per instantiated item; the price tag gets no text here.
GameObject* BuildItem(Transform* parent, const SaleItemSheet& sheet) {
  auto* o = Child(("Item_" + sheet.name).c_str(), parent);
  auto* item = o->AddComponent<SaleItem>();
  item->_price = sheet.price;
  item->_priceTag = Child("PriceTag", o->transform(), Vector3(0, -0.9f, -0.3f))->AddComponent<engine::TextLabel3D>();
  return o;
}

}  // namespace

// Each row is a name, a price and its bids. In every item the first bid lies under the price and
// the later two above it, as with the vase: 120, then 180 and 250, against 150. Three bids also
// fit the four buyers, so OfferCount cuts none off.
const std::vector<AuctionLevelSheet>& AuctionSaleLevels() {
  static const std::vector<AuctionLevelSheet> levels = {
      {{"Vase", 150, {120, 180, 250}}, {"MantelClock", 220, {200, 260, 340}}},
      {{"DeskLamp", 100, {90, 140, 210}}, {"Landscape", 320, {300, 380, 470}}},
      {{"Armchair", 160, {150, 210, 280}}, {"Globe", 130, {110, 170, 240}}},
      {{"Violin", 280, {260, 330, 420}}, {"Teapot", 90, {80, 120, 170}}},
      {{"Mirror", 200, {180, 240, 320}}, {"Bust", 380, {350, 440, 560}}},
  };
  return levels;
}

GameObject* BuildAuctionSaleTemplate(Transform* parent, const std::vector<AuctionLevelSheet>& levels) {
  auto* root = GameObject::Create("AuctionSale", parent);
  // Switched off before any component is added, so the parts are wired together under an inactive
  // root.
  root->SetActive(false);
  auto* manager = root->AddComponent<AuctionSaleMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::AuctionSale;
  manager->_endGameScore = 50;

  manager->_camera = Authoring::GameCamera(root->transform(), CameraPosition, CameraFieldOfView);

  manager->_canvas = Authoring::GameCanvas(root->transform());
  auto* canvas = manager->_canvas->transform();
  auto* counterObject = Element("RemainingOffer", canvas, CounterAt, Vector2(700, 120));
  auto* counter = counterObject->AddComponent<RemainingOfferBehaviour>();
  counter->_background = Element("Background", counterObject->transform(), Vector2(0.0f), Vector2(700, 120));
  counter->_background->AddComponent<engine::Image>();
  counter->_remainingOffer = Element("Label", counterObject->transform(), Vector2(0.0f), Vector2(680, 100))->AddComponent<engine::TextLabel>();

  auto* gameplayObject = Child("Gameplay", root->transform());
  auto* gameplay = gameplayObject->AddComponent<AuctionSaleGameplayManager>();
  manager->_gameplayManager = gameplay;
  gameplay->_remainingOfferBehaviour = counter;
  gameplay->_acceptButton = Button("AcceptButton", canvas, AcceptAt, DecisionType::Accept);
  gameplay->_declineButton = Button("DeclineButton", canvas, DeclineAt, DecisionType::Decline);
  // It belongs to the manager, which subscribes to it itself to ask for the video.
  manager->AuctionRewardedButton = Button("RewardedButton", canvas, DeclineAt, DecisionType::Rewarded);
  gameplay->_itemPosition = Child("ItemPosition", gameplayObject->transform(), ItemPlace)->transform();
  Child("Seller", gameplayObject->transform(), SellerPlace)->AddComponent<SellerBehaviour>();

  for (int i = 0; i < BuyerCount; ++i) {
    // Centres the row on x 0: the four buyers stand at -3, -1, 1 and 3.
    const float x = BuyerSpacing * (static_cast<float>(i) - (BuyerCount - 1) / 2.0f);
    auto* o = Child(("Buyer_" + std::to_string(i)).c_str(), gameplayObject->transform(), Vector3(x, -1.5f, 3));
    auto* buyer = o->AddComponent<BuyerBehaviour>();
    // The trigger names must match the strings BuyerBehaviour passes to its animator.
    buyer->_animator = AddAnimator(o, TriggerController("Buyer", "Idle", {"Raise", "Down", "Victory"}, BuyerClipSeconds));
    auto* bubble = Child("Bubble", o->transform(), BubbleOffset);
    bubble->transform()->SetLocalScale(BubbleScale);
    buyer->_offer._bubble = bubble;
    buyer->_offer._bid = Child("Bid", bubble->transform(), Vector3(0, 0, -0.1f))->AddComponent<engine::TextLabel3D>();
    gameplay->_buyers.push_back(buyer);
  }

  for (std::size_t l = 0; l < levels.size(); ++l) {
    AuctionSalesLevelData data;
    // The factory copies its sheet, because it can run after the levels argument is gone. The
    // first item of the first authored level gets the address MiniGames/AuctionSale/Level_0/Vase.
    for (const auto& sheet : levels[l])
      data.Offers.push_back({{std::string(AuctionSaleTemplateAddress) + "/Level_" + std::to_string(l) + "/" + sheet.name,
                              [sheet](Transform* itemParent) { return BuildItem(itemParent, sheet); }},
                             sheet.bids});
    gameplay->_levelData.push_back(std::move(data));
  }
  return root;
}

void RegisterAuctionSaleTemplate(const std::string& address) {
  // Just the parent is passed on, so a registered template is built with the default levels.
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildAuctionSaleTemplate(parent); });
}

MiniGameModule AuctionSaleModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::AuctionSale;
  module.RegisterTemplate = &RegisterAuctionSaleTemplate;
  // More levels than sheets: zero-based index 7 plays sheet 7 % 5 = 2.
  module.LevelCount = AuctionSaleLevelCount;
  module.CanFail = false;
  module.AddPlayer = &AddPlayerTo<AuctionSalePlayer, AuctionSaleMinigameManager>;
  return module;
}

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
