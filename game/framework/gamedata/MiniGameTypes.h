#pragma once
// The 43 mini-game kinds. The value indexes the mini-game template list, the name is the
// rewarded placement of a game's second chance and prefixes its stored rewarded-item keys,
// and the value written in spreadsheet-column letters ("A" ... "AQ") is the game code.
#include <optional>
#include <string>
#include <string_view>

namespace MiniGameSystem::GameData {

enum class MiniGameTypes : int {
  FakeDetector = 0,
  FindDifferences = 1,
  CardSmuggler = 2,
  TapeMeasure = 3,
  CakeOrReal = 4,
  Proposal = 5,
  QRCode = 6,
  FakeMoney = 7,
  FootprintDetector = 8,
  FakeJewel = 9,
  MeltingGoods = 10,
  FakeID = 11,
  RadioactiveStone = 12,
  GoldenBite = 13,
  PassportsPlease = 14,
  FakeWatch = 15,
  FakeSignature = 16,
  AuctionSale = 17,
  FindTheReal = 18,
  FakeNews = 19,
  FakeCop = 20,
  SerialNumber = 21,
  Fakeantics = 22,
  BrokenVase = 23,
  PictureOrReal = 24,
  ProductLine = 25,
  FakeCreditCard = 26,
  SuperFakeCar = 27,
  ElectronicsChecker = 28,
  AtomMaster = 29,
  FakeSunglasses = 30,
  ArtPiece = 31,
  FakeKatana = 32,
  LightweightFake = 33,
  AcidNecklace = 34,
  DNAPuzzle = 35,
  SkeletonExpert = 36,
  EarpodTester = 37,
  SadUnboxing = 38,
  FakeSaber = 39,
  IronTshirt = 40,
  TimberPhotoChecker = 41,
  RoombaRope = 42,
};

inline constexpr int MiniGameTypesCount = 43;

// The enumerator's name ("FakeDetector"); empty for a value outside the enumeration.
std::string_view ToString(MiniGameTypes type);
// Exact enumerator names only: no numbers, no case folding, no surrounding blanks.
std::optional<MiniGameTypes> ParseMiniGameTypes(std::string_view name);

// Spreadsheet-column letters of a non-negative number: 0 = "A", 25 = "Z", 26 = "AA", ...
std::string ColumnLetters(int value);
// The inverse: "A" = 0, "AQ" = 42; nothing for an empty text, anything but capitals A to Z,
// or a value beyond an int.
std::optional<int> ColumnIndex(std::string_view letters);

// The game code of a mini-game kind ("A" for FakeDetector, "AQ" for RoombaRope).
std::string GameCode(MiniGameTypes type);
// The mini-game kind a game code names; nothing for a code beyond "AQ" (such as "AR").
std::optional<MiniGameTypes> MiniGameTypeOfGameCode(std::string_view code);

}  // namespace MiniGameSystem::GameData
