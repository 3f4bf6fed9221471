#pragma once
// The tablet beside the passport: the customer's record (stamp icon, name, birth year, city)
// and one entry per hint type. Opening its name entry moves the tutorial to its second step.
#include <vector>

#include "game/minigames/PassportsPlease/PassportsPleaseDevice.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

class PassportController;
class PassportsPleaseCustomerBehaviour;

class PassportsPleaseTabletController : public PassportsPleaseDevice {
 public:
  std::vector<engine::Ref<Hint>> TabletHints;
  engine::Ref<engine::SpriteRenderer> _stampImagePlace;
  engine::Ref<engine::TextLabel3D> _nameTextField;
  engine::Ref<engine::TextLabel3D> _yearTextField;
  engine::Ref<engine::TextLabel3D> _cityTextField;
  engine::Ref<PassportController> _passportController;

  const std::vector<engine::Ref<Hint>>& Hints() const override { return TabletHints; }
  PassportsPleaseDevice* OtherDevice() const override;

  void PreInit(engine::Animator* tutorial) { ListenToHints(tutorial); }
  // The customer's record, every entry enabled.
  void SetCustomer(const PassportsPleaseCustomerBehaviour& customer);

 protected:
  void OnHintClicked(PassportsPleaseScripts::HintType type) override;
};

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
