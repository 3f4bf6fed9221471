/*
 * Gathers one record from each game's own module function into a single table and looks records up
 * by kind. The table is a local static of AllMiniGames(), so it is built on the first call, from
 * whichever caller comes first, and then stays unchanged until the program ends. FindMiniGame()
 * goes through the same table instead of keeping an index of its own, so a record added to the
 * array is at once visible to both functions. Callers receive a view or a pointer into that shared
 * storage and own nothing.
 */
#include "game/minigames/MiniGames.h"

#include <array>

#include "game/minigames/AcidNecklace/AcidNecklaceTemplate.h"
#include "game/minigames/ArtPiece/ArtPieceTemplate.h"
#include "game/minigames/AtomMaster/AtomMasterTemplate.h"
#include "game/minigames/AuctionSale/AuctionSaleTemplate.h"
#include "game/minigames/BrokenVase/BrokenVaseTemplate.h"
#include "game/minigames/CakeOrReal/CakeOrRealTemplate.h"
#include "game/minigames/CardSmuggler/CardSmugglerTemplate.h"
#include "game/minigames/DNAPuzzle/DNAPuzzleTemplate.h"
#include "game/minigames/EarpodTester/EarpodTesterTemplate.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerTemplate.h"
#include "game/minigames/FakeCop/FakeCopTemplate.h"
#include "game/minigames/FakeCreditCard/FakeCreditCardTemplate.h"
#include "game/minigames/FakeDetector/FakeDetectorTemplate.h"
#include "game/minigames/FakeID/FakeIDTemplate.h"
#include "game/minigames/FakeJewel/FakeJewelTemplate.h"
#include "game/minigames/FakeKatana/FakeKatanaTemplate.h"
#include "game/minigames/FakeMoney/FakeMoneyTemplate.h"
#include "game/minigames/FakeNews/FakeNewsTemplate.h"
#include "game/minigames/FakeSaber/FakeSaberTemplate.h"
#include "game/minigames/FakeSignature/FakeSignatureTemplate.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesTemplate.h"
#include "game/minigames/FakeWatch/FakeWatchTemplate.h"
#include "game/minigames/Fakeantics/FakeanticsTemplate.h"
#include "game/minigames/FindDifferences/FindDifferencesTemplate.h"
#include "game/minigames/FindTheReal/FindTheRealTemplate.h"
#include "game/minigames/FootprintDetector/FootprintDetectorTemplate.h"
#include "game/minigames/GoldenBite/GoldenBiteTemplate.h"
#include "game/minigames/IronTshirt/IronTshirtTemplate.h"
#include "game/minigames/LightweightFake/LightweightFakeTemplate.h"
#include "game/minigames/MeltingGoods/MeltingGoodsTemplate.h"
#include "game/minigames/PassportsPlease/PassportsPleaseTemplate.h"
#include "game/minigames/PictureOrReal/PictureOrRealTemplate.h"
#include "game/minigames/ProductLine/ProductLineTemplate.h"
#include "game/minigames/Proposal/ProposalTemplate.h"
#include "game/minigames/QRCode/QRCodeTemplate.h"
#include "game/minigames/RadioactiveStone/RadioactiveStoneTemplate.h"
#include "game/minigames/RoombaRope/RoombaRopeTemplate.h"
#include "game/minigames/SadUnboxing/SadUnboxingTemplate.h"
#include "game/minigames/SerialNumber/SerialNumberTemplate.h"
#include "game/minigames/SkeletonExpert/SkeletonExpertTemplate.h"
#include "game/minigames/SuperFakeCar/SuperFakeCarTemplate.h"
#include "game/minigames/TapeMeasure/TapeMeasureTemplate.h"
#include "game/minigames/TimberPhotoChecker/TimberPhotoCheckerTemplate.h"

namespace MiniGames {

// The span stays valid after the return because it views static storage, so callers may keep it or
// the addresses of its records. The module functions run during the first call, not before main,
// and none of them may call AllMiniGames() or FindMiniGame(): entering the initialisation of a
// local static again from within itself is undefined behaviour.
std::span<const MiniGameModule> AllMiniGames() {
  // The element type and the length are both deduced from the initialisers, so a new game needs no
  // count changed, but every entry must give exactly the same type or the deduction fails to
  // compile. The array holds its own copies of the records. The order written here is the order in
  // which callers iterate, and each entry also needs its template header included above.
  static const std::array Modules{
      FakeDetector_Minigame::FakeDetectorScripts::FakeDetectorModule(),
      FindDifferences_Minigame::FindDifferencesScripts::FindDifferencesModule(),
      CardSmuggler_Minigame::CardSmugglerScripts::CardSmugglerModule(),
      TapeMeasure_Minigame::TapeMeasureScripts::TapeMeasureModule(),
      CakeOrReal_Minigame::CakeOrRealScripts::CakeOrRealModule(),
      Proposal_Minigame::ProposalScripts::ProposalModule(),
      QRCode_Minigame::QRCodeScripts::QRCodeModule(),
      FakeMoney_Minigame::FakeMoneyScripts::FakeMoneyModule(),
      FootprintDetector_Minigame::FootprintDetectorScripts::FootprintDetectorModule(),
      FakeJewel::FakeJewelModule(),
      MeltingGoods_Minigame::MeltingGoodsScripts::MeltingGoodsModule(),
      FakeID_Minigame::FakeIDScripts::FakeIDModule(),
      RadioactiveStone_Minigame::RadioactiveStoneScripts::RadioactiveStoneModule(),
      GoldenBite_Minigame::GoldenBiteScripts::GoldenBiteModule(),
      PassportsPlease_Minigame::PassportsPleaseScripts::PassportsPleaseModule(),
      FakeWatch::FakeWatchModule(),
      FakeSignature_Minigame::FakeSignatureScripts::FakeSignatureModule(),
      AuctionSale_Minigame::AuctionSaleScripts::AuctionSaleModule(),
      FindTheReal_Minigame::FindTheRealScripts::FindTheRealModule(),
      FakeNews_Minigame::FakeNewsScripts::FakeNewsModule(),
      FakeCop_Minigame::FakeCopScripts::FakeCopModule(),
      SerialNumber_Minigame::SerialNumberScripts::SerialNumberModule(),
      Fakeantics::FakeanticsModule(),
      BrokenVase_Minigame::BrokenVaseScripts::BrokenVaseModule(),
      PictureOrReal_Minigame::PictureOrRealScripts::PictureOrRealModule(),
      ProductLine::ProductLineModule(),
      FakeCreditCard_Minigame::FakeCreditCardScripts::FakeCreditCardModule(),
      SuperFakeCar_Minigame::SuperFakeCarScripts::SuperFakeCarModule(),
      ElectronicsChecker_Minigame::ElectronicsCheckerScripts::ElectronicsCheckerModule(),
      AtomMaster_Minigame::AtomMasterScripts::AtomMasterModule(),
      FakeSunglasses_Minigame::FakeSunglassesScripts::FakeSunglassesModule(),
      ArtPiece_Minigame::ArtPieceScripts::ArtPieceModule(),
      FakeKatana::FakeKatanaModule(),
      LightweightFakes_Minigame::LightweightFakesScripts::LightweightFakeModule(),
      AcidNecklace_Minigame::AcidNecklaceScripts::AcidNecklaceModule(),
      DNAPuzzle_Minigame::DNAPuzzleScripts::DNAPuzzleModule(),
      SkeletonExpert_Minigame::SkeletonExpertScripts::SkeletonExpertModule(),
      EarpodTester_Minigame::EarpodTesterScripts::EarpodTesterModule(),
      SadUnboxing::SadUnboxingModule(),
      FakeSaber_Minigame::FakeSaberScripts::FakeSaberModule(),
      IronTshirt_Minigame::IronTshirtScripts::IronTshirtModule(),
      TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts::TimberPhotoCheckerModule(),
      RoombaRope_Minigame::RoombaRopeScripts::RoombaRopeModule(),
  };
  // Converts the array to a span of const records, so the length travels with the pointer and
  // callers cannot alter the shared table.
  return Modules;
}

// Compares the kind with each record in turn, so a record's position need not match the numeric
// value of its kind. The pointer is to the table's own record, and repeated calls for one kind
// give the same address.
const MiniGameModule* FindMiniGame(MiniGameSystem::GameData::MiniGameTypes kind) {
  // The loop variable has to be a reference: with a copy, the returned address would dangle as
  // soon as the function ended. The first match wins, so a second record with the same kind would
  // never be found here.
  for (const auto& module : AllMiniGames())
    if (module.Kind == kind) return &module;
  // Callers must test for null before reading the record.
  return nullptr;
}

}  // namespace MiniGames
