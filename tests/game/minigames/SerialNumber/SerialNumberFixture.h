#pragma once
// The serial-number game on the mini-game bench (the real scene, host and contract), on its
// authored levels or on levels of the test's own, with the game's helpers: its level, shoe,
// computer, slots and keys, keys tapped on the keyboard (or, for characters the keyboard has
// not, handed to the computer as a key of the test's own would), and the second stage.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/ui/LoadingScreenController.h"
#include "game/minigames/SerialNumber/SerialNumberLevelManager.h"
#include "game/minigames/SerialNumber/SerialNumberMinigameManager.h"
#include "game/minigames/SerialNumber/SerialNumberTemplate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"
#include "tests/gamebench/MiniGameBench.h"

namespace serialnumbertest {

using namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts;
namespace GameData = MiniGameSystem::GameData;

class SerialNumberFixture : public gamebench::MiniGameBench {
 protected:
  // Starts the authored level and waits until the shoe has opened (the countdown runs).
  void StartOn(int levelIndex) {
    Activate(GameData::MiniGameTypes::SerialNumber, levelIndex, false);
    UntilOpened();
  }
  // A level of the test's own, at index 0.
  void StartOnSheet(SerialNumberLevelSheet sheet, bool withEnter = true) {
    Sheets() = {std::move(sheet)};
    WithEnter() = withEnter;
    auto module = SerialNumberModule();
    module.RegisterTemplate = [](const std::string& address) {
      engine::Assets::RegisterTemplate(address,
                                       [](engine::Transform* parent) { return BuildSerialNumberTemplate(parent, Sheets(), WithEnter()); });
    };
    Activate(module, 0, false);
    UntilOpened();
  }
  void UntilOpened() {
    ASSERT_NE(Level(), nullptr);
    ASSERT_TRUE(AdvanceUntil([this] { return Shoe()->IsEnabled(); }, 4)) << "the shoe never opened";
    openedAt = engine::Time::unscaledTime();
    ASSERT_TRUE(AdvanceUntil([] { return LoadingScreenGone(); }, 4));
    Computer()->OnSerialIDEntered.Subscribe([this] {
      ++entered;
      enteredAt = engine::Time::unscaledTime();
    });
    engine::Haptics::ClearCalls();
  }
  static bool LoadingScreenGone() {
    return engine::Engine::Instance().scene().FindObjectOfType<MiniGameSystem::UI::LoadingScreenController>() == nullptr;
  }

  SerialNumberMinigameManager* Game() const { return MiniGameBench::Game<SerialNumberMinigameManager>(); }
  SerialNumberLevelManager* Level() const { return Game() ? Game()->CurrentLevel() : nullptr; }
  SerialNumberObjectBehaviour* Shoe() const { return Level()->_objectBehaviour.Get(); }
  SerialNumberComputerController* Computer() const { return Level()->_computerController.Get(); }
  SerialNumberCustomerBehaviour* Customer() const { return Level()->_customerBehaviour.Get(); }
  SerialNumberLetterBehaviour* Slot(std::size_t index) const { return Computer()->Letters()[index].Get(); }
  int FoundSlots() const {
    int n = 0;
    for (const auto& slot : Computer()->Letters()) n += slot && slot->IsFound();
    return n;
  }
  SerialNumberKeyboardKeyBehaviour* KeyOf(KeyType type, char16_t c = 0) const {
    for (const auto& key : Computer()->KeyBehaviours)
      if (key && key->Type == type && (type != KeyType::Key || key->Char == c)) return key.Get();
    return nullptr;
  }
  // A key of the test's own for a character the keyboard has not (a lower-case letter).
  SerialNumberKeyboardKeyBehaviour* OwnKey(char c) {
    auto& key = _ownKeys[c];
    if (!key) {
      auto* o = engine::GameObject::Create(std::string("TestKey_") + c);
      key = o->AddComponent<SerialNumberKeyboardKeyBehaviour>();
      key->Char = static_cast<char16_t>(c);
      key->Initialize();
    }
    return key.Get();
  }
  // Keys by text: '<' Backspace, '>' Enter, other characters their key; a character the
  // keyboard has not goes to the computer through a key of the test's own. Tapped keys take
  // their frames; the test's own keys act at once.
  void Type(const std::string& keys, bool tap = false) {
    for (const char c : keys) {
      SerialNumberKeyboardKeyBehaviour* key = c == '<'   ? KeyOf(KeyType::Backspace)
                                              : c == '>' ? KeyOf(KeyType::Enter)
                                                         : KeyOf(KeyType::Key, static_cast<char16_t>(c));
      if (key && tap) {
        Tap(key->gameObject());
        Frames(2);  // the release is read a frame after the tap's last step
        continue;
      }
      Computer()->OnKeyDown(key ? key : OwnKey(c));
    }
  }
  bool SecondStageOn() const { return Game()->_inputHandler->gameObject()->activeInHierarchy(); }
  void UntilSecondStage() { ASSERT_TRUE(AdvanceUntil([this] { return SecondStageOn(); }, 3)) << "no second stage"; }
  std::string CustomerState() const { return Customer()->_animator->GetCurrentAnimatorStateInfo(0).name; }
  std::string KeyState(SerialNumberKeyboardKeyBehaviour* key) const { return key->KeyAnimator()->GetCurrentAnimatorStateInfo(0).name; }

  double openedAt = -1;
  double enteredAt = -1;
  int entered = 0;

  static std::vector<SerialNumberLevelSheet>& Sheets() {
    static std::vector<SerialNumberLevelSheet> sheets;
    return sheets;
  }
  static bool& WithEnter() {
    static bool withEnter = true;
    return withEnter;
  }

 private:
  std::map<char, engine::Ref<SerialNumberKeyboardKeyBehaviour>> _ownKeys;
};

}  // namespace serialnumbertest
