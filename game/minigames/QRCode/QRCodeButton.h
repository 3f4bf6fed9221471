#pragma once
// A Real or Fake button of the tablet: the release of a press that began on it reports its
// answer; it scales in to open and out to close.
#include "game/minigames/QRCode/ProductContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/input/PointerHandlers.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

class QRCodeButton : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  static constexpr float ScaleSeconds = 0.15f;

  QRCodeButton() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<QRCodeButton, Falsity> OnButtonClicked;
  Falsity _falsity = Falsity::Real;

  void Open();
  void Close();

  void OnPointerDown(const engine::PointerEventData&) override {}
  void OnPointerUp(const engine::PointerEventData&) override { OnButtonClicked.Raise(_falsity); }
};

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
