#pragma once
// The code reader game's answer enumeration and a product's record: its id (set by the
// level), the object showing its details on the tablet, and whether it is real.
#include <cstdint>

#include "platform/engine/GameObject.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

enum class Falsity : std::int32_t { Real = 0, Fake = 1 };

struct ProductContainer {
  int id = 0;
  engine::Ref<engine::GameObject> productInfo;
  Falsity falsity = Falsity::Real;

  void SetID(int inId) { id = inId; }
};

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
