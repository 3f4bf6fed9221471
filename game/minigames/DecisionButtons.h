#pragma once
// A pair of decision buttons that answer on a finger down, for games whose answers carry
// their own enumeration. Each game names its own types from these:
//   using FakeIDButtonHandler = DecisionButtonHandler<Falsity>;
//   using ButtonContainer = DecisionButtonContainer<Falsity>;
// The container is a value: every copy has its own answer chain. Arming adds the chain as it
// is then to both buttons; disarming takes it off again.
#include <functional>
#include <iterator>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/input/PointerHandlers.h"

namespace MiniGames {

// One button: a finger down on it (not a click) raises its authored answer while anything
// listens.
template <class Answer>
class DecisionButtonHandler : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  DecisionButtonHandler() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Event<Answer> OnButtonClicked;
  Answer _falsity{};

  void OnPointerDown(const engine::PointerEventData&) override {
    if (!OnButtonClicked.Empty()) OnButtonClicked.Raise(_falsity);
  }
};

template <class Answer>
struct DecisionButtonContainer {
  using Handler = DecisionButtonHandler<Answer>;
  // One answer handler, known by its owner.
  struct Clicked {
    const void* owner = nullptr;
    std::function<void(Answer)> call;
  };

  std::vector<Clicked> OnClicked;
  engine::Ref<engine::Animator> _animator;  // triggers "Enter", "RealTap", "FakeTap"
  engine::Ref<Handler> realButton;
  engine::Ref<Handler> fakeButton;

  void AddClicked(const void* owner, std::function<void(Answer)> call) { OnClicked.push_back({owner, std::move(call)}); }
  // Removes the owner's last handler.
  void RemoveClicked(const void* owner) {
    for (auto it = OnClicked.rbegin(); it != OnClicked.rend(); ++it)
      if (it->owner == owner) {
        OnClicked.erase(std::next(it).base());
        return;
      }
  }

  void Open() {
    ActivateInputs();
    SetTrigger("Enter");
  }
  void ActivateInputs() {
    // An empty chain adds nothing.
    if (OnClicked.empty()) return;
    auto chain = [handlers = OnClicked](Answer answer) {
      for (const auto& h : handlers)
        if (h.call) h.call(answer);
    };
    Armed armed;
    if (realButton) armed.real = realButton->OnButtonClicked.Subscribe(chain, realButton.Get());
    if (fakeButton) armed.fake = fakeButton->OnButtonClicked.Subscribe(chain, fakeButton.Get());
    _armed.push_back(armed);
  }
  void DeActivateInputs() {
    if (_armed.empty()) return;
    const Armed armed = _armed.back();
    _armed.pop_back();
    if (realButton && armed.real) realButton->OnButtonClicked.Unsubscribe(armed.real);
    if (fakeButton && armed.fake) fakeButton->OnButtonClicked.Unsubscribe(armed.fake);
  }
  // Disarms, then the answer's tap: "RealTap" for Real (the enumeration's 0), else "FakeTap".
  void ClickAnim(Answer answer) {
    DeActivateInputs();
    SetTrigger(static_cast<int>(answer) == 0 ? "RealTap" : "FakeTap");
  }
  void Close() { DeActivateInputs(); }

  // Both buttons carry an armed chain.
  bool IsArmed() const { return !_armed.empty(); }

 private:
  struct Armed {
    engine::ListenerId real = 0;
    engine::ListenerId fake = 0;
  };
  void SetTrigger(const char* trigger) {
    if (_animator) _animator->SetTrigger(trigger);
  }

  std::vector<Armed> _armed;
};

}  // namespace MiniGames
