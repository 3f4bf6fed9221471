#pragma once
// The card terminal: its screen (colour and text), the reading bar whose segments come on one
// every _fillInterval while a contactless card is held over it, and the two slips it prints.
#include <string>
#include <vector>

#include "game/framework/tween/TweenWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

class FakeCCPosBehaviour : public engine::Behaviour {
 public:
  enum class PaperState { Approved = 0, Rejected = 1 };

  static constexpr float BarScaleSeconds = 0.15f;

  FakeCCPosBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Event<> OnContactlessSuccess;
  engine::Ref<engine::Animator> _animator;
  std::vector<engine::Ref<engine::GameObject>> _barFills;
  float _fillInterval = 0.25f;
  engine::Ref<engine::GameObject> _barParent;
  engine::Ref<engine::Renderer> _renderer;
  engine::Color _defaultColor;
  engine::Color _warningColor;
  engine::Ref<engine::TextLabel3D> _screenText;
  std::string _readingCardText, _rejectedText, _approvedText, _slideTry, _slideDown, _defaultText;
  engine::Ref<engine::GameObject> _approvedPaper;
  engine::Ref<engine::GameObject> _rejectedPaper;

  void ResetPos();
  void NoContactless();
  void StartFill();
  void StopFill();
  void FillBar();
  void BarSetScale(bool full);
  void OnSlide();
  void Approved();
  void Rejected();
  void SetPaper(PaperState state);

  int BarIndex() const { return _barIndex; }
  bool IsFilling() const { return _isFilling; }
  engine::Color ScreenColor() const;
  std::string ScreenText() const { return _screenText ? _screenText->text : std::string(); }

 private:
  void SetScreen(const engine::Color& color, const std::string& text);
  // The segment at the index; an empty or missing entry is logged as a content error.
  engine::GameObject* SegmentAt(int index) const;

  MiniGameSystem::TweenWrapper _fillTween;
  int _barIndex = 0;
  bool _isFilling = false;
};

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
