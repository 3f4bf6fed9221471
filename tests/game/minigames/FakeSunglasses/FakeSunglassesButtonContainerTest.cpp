// The decision panel as a value: each copy has its own OnClicked, its inputs forward a press
// only while on, deactivating one copy removes exactly its own forwarders, and a forwarder
// goes with the object that owns it.
#include <gtest/gtest.h>

#include <vector>

#include "game/minigames/FakeSunglasses/ButtonContainer.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace fakesunglassestest {
namespace {

using namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts;

class FakeSunglassesButtonContainerTest : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    authored.realButton = engine::GameObject::Create("Real")->AddComponent<FakeSunglassesButtonHandler>();
    authored.fakeButton = engine::GameObject::Create("Fake")->AddComponent<FakeSunglassesButtonHandler>();
    authored.fakeButton->_falsity = Falsity::Fake;
    authored.OnClicked.Subscribe([this](Falsity) { heard.push_back("authored"); });
  }
  void Listen(ButtonContainer& copy, const char* name) {
    copy.OnClicked.Subscribe([this, name](Falsity f) { heard.push_back(std::string(name) + (f == Falsity::Fake ? " fake" : " real")); });
  }
  void PressReal() { authored.realButton->OnPointerDown({}); }
  void PressFake() { authored.fakeButton->OnPointerDown({}); }

  ButtonContainer authored;
  std::vector<std::string> heard;
};

TEST_F(FakeSunglassesButtonContainerTest, CopiesForwardOnlyWhileOnAndEachRemovesItsOwn) {
  auto* ownerA = engine::GameObject::Create("LevelA");
  auto* ownerB = engine::GameObject::Create("LevelB");
  ButtonContainer a = authored;
  ButtonContainer b = authored;
  Listen(a, "a");
  Listen(b, "b");
  PressReal();
  EXPECT_TRUE(heard.empty()) << "inputs are off until activated";

  a.ActivateInputs(ownerA);
  a.ActivateInputs(ownerA);
  b.Open(ownerB);
  PressFake();
  EXPECT_EQ(heard, (std::vector<std::string>{"a fake", "b fake"})) << "one forwarder per copy, none to the authored panel";

  heard.clear();
  a.ClickAnim(Falsity::Fake);
  PressReal();
  EXPECT_EQ(heard, (std::vector<std::string>{"b real"}));

  heard.clear();
  engine::DestroyImmediate(ownerB);
  PressReal();
  EXPECT_TRUE(heard.empty()) << "the owner's end drops its forwarders";
}

}  // namespace
}  // namespace fakesunglassestest
