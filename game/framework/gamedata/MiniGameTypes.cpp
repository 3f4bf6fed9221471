/*
 * Converts mini-game kinds to and from two texts: the enumerator name, through a table indexed by
 * value, and the game code, calculated from the value as spreadsheet-column letters. The table has
 * to follow the enumeration's order, since positions are cast straight to kinds. The column
 * functions work for any non-negative int; the limit to existing kinds is applied only when a code
 * is turned back into a kind.
 */
#include "game/framework/gamedata/MiniGameTypes.h"

#include <array>
#include <limits>

namespace MiniGameSystem::GameData {
namespace {

constexpr std::array<std::string_view, MiniGameTypesCount> Names = {
    "FakeDetector",   "FindDifferences", "CardSmuggler",      "TapeMeasure",    "CakeOrReal",
    "Proposal",       "QRCode",          "FakeMoney",         "FootprintDetector", "FakeJewel",
    "MeltingGoods",   "FakeID",          "RadioactiveStone",  "GoldenBite",     "PassportsPlease",
    "FakeWatch",      "FakeSignature",   "AuctionSale",       "FindTheReal",    "FakeNews",
    "FakeCop",        "SerialNumber",    "Fakeantics",        "BrokenVase",     "PictureOrReal",
    "ProductLine",    "FakeCreditCard",  "SuperFakeCar",      "ElectronicsChecker", "AtomMaster",
    "FakeSunglasses", "ArtPiece",        "FakeKatana",        "LightweightFake", "AcidNecklace",
    "DNAPuzzle",      "SkeletonExpert",  "EarpodTester",      "SadUnboxing",    "FakeSaber",
    "IronTshirt",     "TimberPhotoChecker", "RoombaRope",
};

}  // namespace

std::string_view ToString(MiniGameTypes type) {
  const int value = static_cast<int>(type);
  if (value < 0 || value >= MiniGameTypesCount) return {};
  return Names[static_cast<std::size_t>(value)];
}

std::optional<MiniGameTypes> ParseMiniGameTypes(std::string_view name) {
  for (std::size_t i = 0; i < Names.size(); ++i)
    if (Names[i] == name) return static_cast<MiniGameTypes>(i);
  return std::nullopt;
}

std::string ColumnLetters(int value) {
  if (value < 0) return {};
  std::string letters;
  // Widened before adding 1, so the largest int does not overflow.
  long long n = static_cast<long long>(value) + 1;
  while (n > 0) {
    // Column letters have no zero digit, so each round subtracts 1 before taking the remainder.
    // For 42, n starts at 43: 42 % 26 = 16 gives Q, n becomes 1, and the next round puts A in
    // front, "AQ".
    --n;
    letters.insert(letters.begin(), static_cast<char>('A' + n % 26));
    n /= 26;
  }
  return letters;
}

std::optional<int> ColumnIndex(std::string_view letters) {
  if (letters.empty()) return std::nullopt;
  long long n = 0;
  for (char c : letters) {
    if (c < 'A' || c > 'Z') return std::nullopt;
    n = n * 26 + (c - 'A' + 1);
    // Checked after each letter, so a long text stops before n can overflow its wider type.
    if (n - 1 > std::numeric_limits<int>::max()) return std::nullopt;
  }
  return static_cast<int>(n - 1);
}

std::string GameCode(MiniGameTypes type) { return ColumnLetters(static_cast<int>(type)); }

std::optional<MiniGameTypes> MiniGameTypeOfGameCode(std::string_view code) {
  auto index = ColumnIndex(code);
  // The index is never negative here, so only the upper end needs a check.
  if (!index || *index >= MiniGameTypesCount) return std::nullopt;
  return static_cast<MiniGameTypes>(*index);
}

}  // namespace MiniGameSystem::GameData
