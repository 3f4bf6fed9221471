/*
 * Switches the card object and animates or ticks the clipboard entry, the latter for real cards
 * only. The methods change scene objects and not the struct, so a copy works as well as the
 * original.
 */
#include "game/minigames/FakeID/CardInfo.h"

#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

void CardInfo::SetActivate(bool shown) const {
  if (_cardObject) _cardObject->SetActive(shown);
}

void CardInfo::TickOnClipboard() const {
  if (falsity == Falsity::Real && _tickObject) _tickObject->SetActive(true);
}

void CardInfo::ClipAnim() const {
  if (falsity != Falsity::Real || !_clipboardName) return;
  engine::Tween::Scale(_clipboardName.Get(), engine::Vector3(PulseScale), PulseSeconds).SetLoopPingPong();
}

void CardInfo::StopAnim() const {
  if (falsity != Falsity::Real || !_clipboardName || !engine::Tween::IsTweening(_clipboardName.Get())) return;
  // The pulse loops without end, so it has to be cancelled first or it would compete with the
  // return to rest scale.
  engine::Tween::Cancel(_clipboardName.Get());
  engine::Tween::Scale(_clipboardName.Get(), engine::Vector3(_startScale), RestSeconds);
}

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
