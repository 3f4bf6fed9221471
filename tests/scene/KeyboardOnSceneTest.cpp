// The authored on-screen keyboard on the real scene's canvas, above a running level: a text
// field typed through the touch script, with caps lock, the number layout and Back, while
// the level plays on underneath.
#include <gtest/gtest.h>

#include <string>

#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/framework/ui/LoadingScreenController.h"
#include "game/ui/keyboard/KeyFunction.h"
#include "game/ui/keyboard/KeyboardFunction.h"
#include "game/ui/keyboard/KeyboardTemplate.h"
#include "game/ui/keyboard/VirtualKeyboard.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "tests/game/ui/keyboard/KeyboardFixture.h"
#include "tests/gamebench/WholeGameFixture.h"

namespace scenetest {
namespace {

using namespace MiniGameSystem;
using namespace MiniGameSystem::UI::KeyboardUI;
using Managers::LevelManager;
using Managers::MiniGameSystemManager;
using Code = KeyboardFunction::KeyCode;

class KeyboardOnScene : public gamebench::WholeGameFixture {
 protected:
  KeyFunction* Reading(const std::string& label) const { return keyboardtest::KeyReading(keyboard, label); }
  KeyFunction* Special(Code code) const { return keyboardtest::KeyOfCode(keyboard, code); }
  void Tap(KeyFunction* key) {
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(engine::TouchScript::Get().Tap(key->GetInputAreaTransform()->gameObject()));
    Frames(3);
  }

  KeyboardFunction* keyboard = nullptr;
};

TEST_F(KeyboardOnScene, TypesIntoAFieldOverARunningLevelWhileTheLevelPlaysOn) {
  int levelsEnded = 0;
  LevelManager::LevelSessionCompleted.Subscribe([&](const Managers::LevelEndParameters&) { ++levelsEnded; });
  StartScene();
  ASSERT_TRUE(AdvanceUntil(
      [] {
        return MiniGameSystemManager::CurrentMiniGameManager &&
               !engine::Engine::Instance().scene().FindObjectOfType<UI::LoadingScreenController>();
      },
      30));
  engine::Ref<Managers::MiniGameManager> level = MiniGameSystemManager::CurrentMiniGameManager;
  const auto levelId = LevelManager::Session.CurrentLevelID();

  // A screen of our own on the scene's canvas: the field's area above the keyboard.
  engine::Transform* screens = scene->canvas.manager->transform();
  engine::Engine::Instance().scene().BeginBuild();  // fields set before the components wake
  engine::GameObject* root = engine::Assets::InstantiateAddress(KeyboardTemplate::Address, screens);
  ASSERT_NE(root, nullptr);
  keyboard = root->GetComponent<KeyboardFunction>();
  auto* areaObject = engine::GameObject::Create("AnswerArea", screens);
  auto* areaRect = areaObject->AddComponent<engine::RectTransform>();
  areaRect->SetAnchors({0, 0}, {1, 0});
  areaRect->SetPivot({0.5f, 0});
  areaRect->SetAnchoredPosition({0, KeyboardTemplate::Height + 40});
  areaRect->SetSizeDelta({-80, 160});
  areaObject->AddComponent<engine::Image>();
  auto* area = areaObject->AddComponent<engine::CanvasGroup>();
  auto* field = areaObject->AddComponent<engine::InputField>();
  auto* front = areaObject->AddComponent<VirtualKeyboard>();
  front->keyboard = keyboard;
  front->inputAnswer = field;
  front->inputArea = area;
  engine::Engine::Instance().scene().EndBuild();
  keyboard->Initialize();  // the includer's part
  front->ShowKeyboard(true);
  Frames(20);
  ASSERT_TRUE(area->interactable);

  Tap(Special(Code::Capslock));
  Tap(Reading("H"));
  Tap(Special(Code::Capslock));
  for (const char* letter : {"e", "l", "l", "o", "p"}) Tap(Reading(letter));
  EXPECT_EQ(field->text(), "Hellop");
  Tap(Special(Code::Back));  // the wrong key taken back
  Tap(Special(Code::Space));
  Tap(Special(Code::NumberChange));
  for (const char* digit : {"1", "2", "3"}) Tap(Reading(digit));

  EXPECT_EQ(field->text(), "Hello 123");
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(keyboard->currentLayout, KeyboardFunction::KeyboardLayout::Numbers);

  // The level underneath plays on: still live, still the same, frames and time going on.
  const double before = engine::Time::time();
  Frames(30);
  EXPECT_GT(engine::Time::time(), before);
  EXPECT_TRUE(level) << "the level is still live";
  EXPECT_EQ(MiniGameSystemManager::CurrentMiniGameManager.Get(), level.Get());
  EXPECT_EQ(LevelManager::Session.CurrentLevelID(), levelId);
  EXPECT_EQ(levelsEnded, 0) << "no touch reached the level";
  EXPECT_EQ(field->text(), "Hello 123");
}

}  // namespace
}  // namespace scenetest
