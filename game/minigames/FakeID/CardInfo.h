#pragma once
// One person's papers: the ID card shown at the desk, the name and tick on the clipboard, the
// name's rest scale and whether the card is real. A value: a person hands out copies.
#include "game/minigames/FakeID/Falsity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

struct CardInfo {
  static constexpr float PulseScale = 0.05f;
  static constexpr float PulseSeconds = 0.15f;
  static constexpr float RestSeconds = 0.1f;

  engine::Ref<engine::GameObject> _cardObject;
  engine::Ref<engine::GameObject> _tickObject;
  engine::Ref<engine::GameObject> _clipboardName;
  float _startScale = 1;
  Falsity falsity = Falsity::Real;

  void SetActivate(bool shown) const;
  // A real card's tick appears on the clipboard.
  void TickOnClipboard() const;
  // A real card's name pulses without end; a fake card's stays still.
  void ClipAnim() const;
  // A real card's pulsing name returns to its rest scale.
  void StopAnim() const;
};

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
