#pragma once
// The truth of a card and the answer of a decision button; how a card can pay.

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

enum class Falsity { Real = 0, Fake = 1 };

enum class PayType { Contactless = 0, Slide = 1 };

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
