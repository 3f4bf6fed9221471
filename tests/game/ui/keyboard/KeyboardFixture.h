#pragma once
// The authored keyboard on a full-screen canvas, initialised, with what it types recorded and
// its keys reached by label or code; fingers press, slide and lift at a key's touch area.
#include <gtest/gtest.h>

#include <string>

#include "game/ui/keyboard/KeyFunction.h"
#include "game/ui/keyboard/KeyboardFunction.h"
#include "game/ui/keyboard/KeyboardTemplate.h"
#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/support/UiScene.h"

namespace keyboardtest {

using namespace MiniGameSystem::UI::KeyboardUI;
using Code = KeyboardFunction::KeyCode;
using Layout = KeyboardFunction::KeyboardLayout;

// The first character key reading the label, or the first key of the code.
inline KeyFunction* KeyReading(const KeyboardFunction* keyboard, const std::string& label) {
  for (const auto& k : keyboard->NormalKeys())
    if (k->GetKeyStr() == label) return k.Get();
  ADD_FAILURE() << "no key reads " << label;
  return nullptr;
}
inline KeyFunction* KeyOfCode(const KeyboardFunction* keyboard, Code code) {
  for (const auto& k : keyboard->AllKeys())
    if (k->KeyCode == code) return k.Get();
  ADD_FAILURE() << "no key of code " << static_cast<int>(code);
  return nullptr;
}

class KeyboardFixture : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Application::SetMultiTouchEnabled(true);  // as the game's start-up does
    canvas = testsupport::MakeCanvas();
    KeyboardTemplate::Register();
    root = engine::Assets::InstantiateAddress(KeyboardTemplate::Address, canvas->transform());
    keyboard = root->GetComponent<KeyboardFunction>();
  }

  // Initialises the keyboard and records what it types, "<back>" and "<enter>".
  void Initialize() {
    keyboard->Initialize();
    keyboard->onKeyPressEvent.Subscribe([this](const std::string& t) { typed += t; });
    keyboard->onBackKeyPressEvent.Subscribe([this] { typed += "<back>"; });
    keyboard->onEnterKeyPressEvent.Subscribe([this] { typed += "<enter>"; });
    Frames(1);
  }

  KeyFunction* Key(const std::string& label) const { return KeyReading(keyboard, label); }
  KeyFunction* Key(Code code) const { return KeyOfCode(keyboard, code); }
  static engine::Rect AreaRect(KeyFunction* key) { return key->GetInputAreaTransform()->ScreenRect(); }
  static engine::Vector2 At(KeyFunction* key) { return AreaRect(key).center(); }
  // A point of the background area between the keys, and one above the keyboard.
  static engine::Vector2 OnBackground() { return {540, 740}; }
  static engine::Vector2 OffTheKeyboard() { return {540, 1500}; }

  engine::TouchScript& touch() { return engine::TouchScript::Get(); }
  void Press(int finger, engine::Vector2 at) {
    touch().Press(finger, at);
    Frames(1);
  }
  void Move(int finger, engine::Vector2 to) {
    touch().Move(finger, to);
    Frames(1);
  }
  void Release(int finger) {
    touch().Release(finger);
    Frames(1);
  }
  void Tap(KeyFunction* key) {
    touch().Tap(At(key));
    Frames(2);
  }

  engine::GameObject* canvas = nullptr;
  engine::GameObject* root = nullptr;
  KeyboardFunction* keyboard = nullptr;
  std::string typed;
};

}  // namespace keyboardtest
