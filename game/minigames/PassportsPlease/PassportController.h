#pragma once
// The customer's passport: hidden until the customer has put it down, then opened; its body
// takes the customer's look, and a stamp leaves the real or the fake print on it.
#include <memory>
#include <vector>

#include "game/minigames/PassportsPlease/PassportsPleaseDevice.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

class PassportsPleaseTabletController;

class PassportController : public PassportsPleaseDevice {
 public:
  static constexpr float OpenScale = 1.23f;
  static constexpr float OpenSeconds = 0.2f;
  static constexpr float HideSeconds = 0.1f;
  static constexpr float CloseDelay = 0.2f;

  std::vector<engine::Ref<Hint>> PassportHints;
  engine::Ref<engine::Animator> _animator;  // "Open", "Close"
  engine::Ref<engine::GameObject> _fakeStamp;
  engine::Ref<engine::GameObject> _realStamp;
  engine::Ref<engine::Renderer> _passportBody;
  engine::Ref<PassportsPleaseTabletController> _tabletController;

  const std::vector<engine::Ref<Hint>>& Hints() const override { return PassportHints; }
  PassportsPleaseDevice* OtherDevice() const override;

  // Listens to its entries and hides the passport.
  void PreInit(engine::Animator* tutorial);
  void Open();
  void Hide();
  // The customer's look, both prints hidden, every entry enabled; the entries' locking
  // handlers are connected again when the previous stamp dropped them.
  void SetCustomer(const std::shared_ptr<engine::Material>& look);
  // The print of the stamp; the entries' locking handlers go, and the passport closes
  // 0.2 s later.
  void RevealStamp(bool isFake);

  bool LockingConnected() const { return _locking.Count() > 0; }
};

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
