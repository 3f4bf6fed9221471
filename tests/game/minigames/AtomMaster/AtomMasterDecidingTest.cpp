// From injecting to deciding: the last injection ends the input, shrinks the injector away,
// brings the picture in, grows the big atom's label and the Real and Fake buttons; buttons
// still at scale zero take no press; and at the first answer both buttons stop listening, so
// the other one, still shrinking, answers nothing.
#include <gtest/gtest.h>

#include "tests/game/minigames/AtomMaster/AtomMasterFixture.h"

namespace atommastertest {
namespace {

class AtomMasterDeciding : public AtomMasterFixture {
 protected:
  void CountAnswers() {
    for (auto o : {Originality::Real, Originality::Fake})
      ButtonFor(o)->OnClick.Subscribe([this](Originality answer) { answers.push_back(answer); });
  }
  std::vector<Originality> answers;
};

TEST_F(AtomMasterDeciding, TheLastInjectionEndsTheInputAndBringsTheButtons) {
  Start();
  Inject(0);
  Inject(1);
  auto* input = Controller()->InputManager()->gameObject();
  EXPECT_TRUE(input->activeSelf());
  EXPECT_TRUE(ButtonsDown());
  Inject(2);
  EXPECT_FALSE(input->activeSelf()) << "no more input";
  EXPECT_EQ(Gameplay()->_pictureBehaviour->_animation->GetCurrentAnimatorStateInfo(0).name, "Enter");
  Advance(0.45);
  EXPECT_EQ(Gameplay()->_injector->transform()->localScale(), engine::Vectors::Zero) << "the injector shrinks away in 0.25 s";
  EXPECT_TRUE(ButtonsUp()) << "the buttons grow in 0.2 s";
  EXPECT_NEAR(Gameplay()->_bigAtom->_elementName->transform()->localScale().x, BigAtomBehaviour::LabelScale, 1e-4f);
  const engine::Vector3 target = Target();
  Lift();
  Press(PressAt);
  MoveTo(PressAt + engine::Vector2(40, 40), 0.3f);
  Release();
  EXPECT_EQ(Target(), target) << "drags reach nothing";
  EXPECT_TRUE(Outcome().empty()) << ContractJoined();
}

TEST_F(AtomMasterDeciding, ButtonsAtScaleZeroTakeNoPress) {
  Start();
  CountAnswers();
  Frames(2);
  for (auto o : {Originality::Real, Originality::Fake}) {
    EXPECT_TRUE(ButtonFor(o)->Registered()) << "listening from the start";
    Tap(ButtonFor(o)->gameObject());
    Frames(2);
  }
  Advance(1.5);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(Outcome().empty()) << ContractJoined();

  InjectAll();
  UntilButtonsUp();
  Tap(ButtonFor(Originality::Fake)->gameObject());
  Frames(2);  // the release lands a frame after the press
  EXPECT_EQ(answers, std::vector<Originality>{Originality::Fake}) << "shown, the same tap answers";
}

TEST_F(AtomMasterDeciding, AtTheFirstAnswerBothButtonsStopListening) {
  Start();
  CountAnswers();
  InjectAll();
  UntilButtonsUp();
  ASSERT_TRUE(Click(ButtonFor(Originality::Real)->_button.Get()));
  Frames(1);
  auto* other = ButtonFor(Originality::Fake);
  EXPECT_FALSE(ButtonFor(Originality::Real)->Registered());
  EXPECT_FALSE(other->Registered());
  ASSERT_GT(other->transform()->localScale().x, 0.0f) << "still on screen while it shrinks";
  EXPECT_TRUE(Click(other->_button.Get()));
  Advance(2);
  EXPECT_EQ(answers, std::vector<Originality>{Originality::Real}) << "one answer";
  EXPECT_EQ(Outcome(false), (std::vector<std::string>{"second chance opening"})) << ContractJoined();
}

}  // namespace
}  // namespace atommastertest
