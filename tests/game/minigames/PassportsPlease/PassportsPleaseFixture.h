#pragma once
// The border check on the mini-game bench, on an authored level or on a level sheet of the
// test's own, with its helpers: the devices' entries by type, the customer at the desk,
// touches on entries and stamps, and the refusal haptic's count.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/PassportsPlease/PassportController.h"
#include "game/minigames/PassportsPlease/PassportsPleaseCustomerBehaviour.h"
#include "game/minigames/PassportsPlease/PassportsPleaseInteractableHint.h"
#include "game/minigames/PassportsPlease/PassportsPleaseLevelManager.h"
#include "game/minigames/PassportsPlease/PassportsPleaseMinigameManager.h"
#include "game/minigames/PassportsPlease/PassportsPleasePlayer.h"
#include "game/minigames/PassportsPlease/PassportsPleaseStampBehaviour.h"
#include "game/minigames/PassportsPlease/PassportsPleaseTabletController.h"
#include "game/minigames/PassportsPlease/PassportsPleaseTemplate.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"
#include "tests/gamebench/MiniGameBench.h"

namespace passportspleasetest {

using namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts;
namespace GameData = MiniGameSystem::GameData;
using Hint = PassportsPleaseInteractableHint;

class PassportsPleaseFixture : public gamebench::MiniGameBench {
 protected:
  // Beyond the 0.2 s haptic window, so that each touch's haptic is played.
  static constexpr double Breath = 0.3;

  void StartOn(int levelIndex) {
    Activate(GameData::MiniGameTypes::PassportsPlease, levelIndex);
    ASSERT_NE(Level(), nullptr);
    engine::Haptics::ClearCalls();
  }
  // A level of the test's own, as level 0.
  void StartOnSheet(PassportsPleaseLevelSheet sheet) {
    Sheet() = std::move(sheet);
    auto module = PassportsPleaseModule();
    module.RegisterTemplate = [](const std::string& address) {
      engine::Assets::RegisterTemplate(address, [](engine::Transform* parent) { return BuildPassportsPleaseTemplate(parent, {Sheet()}); });
    };
    Activate(module, 0);
    ASSERT_NE(Level(), nullptr);
    engine::Haptics::ClearCalls();
  }
  static PassportsPleaseLevelSheet& Sheet() {
    static PassportsPleaseLevelSheet sheet;
    return sheet;
  }

  PassportsPleaseMinigameManager* Game() const { return MiniGameBench::Game<PassportsPleaseMinigameManager>(); }
  PassportsPleaseLevelManager* Level() const { return Game() ? Game()->CurrentLevel() : nullptr; }
  PassportController* Passport() const { return Level()->_passportController.Get(); }
  PassportsPleaseTabletController* Tablet() const { return Level()->_tabletController.Get(); }
  Hint* P(HintType type) const { return Passport()->HintOf(type); }
  Hint* T(HintType type) const { return Tablet()->HintOf(type); }
  PassportsPleaseStampBehaviour* Stamp(bool fake) const { return (fake ? Level()->_stampFake : Level()->_stampReal).Get(); }
  PassportsPleaseCustomerBehaviour* Customer(int i) const { return Level()->_customers.at(static_cast<std::size_t>(i)).Get(); }

  std::vector<Hint*> AllEntries() const {
    std::vector<Hint*> all;
    for (auto* device : {static_cast<PassportsPleaseDevice*>(Passport()), static_cast<PassportsPleaseDevice*>(Tablet())})
      for (const auto& h : device->Hints()) all.push_back(h.Get());
    return all;
  }
  int EnabledCount() const {
    int n = 0;
    for (auto* h : AllEntries()) n += h->IsEnabled() ? 1 : 0;
    return n;
  }

  // Frames until customer i stands at the desk with its passport open and set up.
  void UntilAtDesk(int i) {
    ASSERT_TRUE(AdvanceUntil(
        [this, i] {
          auto* c = Level()->CurrentCustomer();
          return Level()->CurrentCustomerIndex() == i && c && !Passport()->Frozen() && !engine::Tween::IsTweening(c->gameObject()) &&
                 !engine::Tween::IsTweening(Passport()->gameObject()) &&
                 Passport()->transform()->localScale().x >= PassportController::OpenScale - 0.01f;
        },
        5))
        << "customer " << i << " never stood at the desk; " << ContractJoined();
  }
  // A touch on the entry, then a breath.
  void Touch(Hint* hint) {
    Tap(hint->gameObject());
    Advance(Breath);
  }
  // Both entries of the type touched, passport first; the fill and the fade run out.
  void Connect(HintType type) {
    Touch(P(type));
    Touch(T(type));
    Advance(1);
  }
  void UntilStampsEnabled() {
    ASSERT_TRUE(AdvanceUntil([this] { return Stamp(true)->IsEnabled() && Stamp(false)->IsEnabled(); }, 2)) << ContractJoined();
  }
  void PressStamp(bool fake) {
    Tap(Stamp(fake)->gameObject());
    Advance(Breath);
  }

  PassportsPleasePlayer* Player() {
    auto* player = dynamic_cast<PassportsPleasePlayer*>(Module().AddPlayer(*Game()));
    player->OnStep = [this](const std::string& step) { journal.Add("player " + step); };
    return player;
  }

  static int RefusalCount() {
    int n = 0;
    for (const auto& c : engine::Haptics::calls())
      if (c.operation == "Transient" && c.intensity == Hint::RefusalIntensity && c.sharpness == Hint::RefusalSharpness) ++n;
    return n;
  }
};

}  // namespace passportspleasetest
