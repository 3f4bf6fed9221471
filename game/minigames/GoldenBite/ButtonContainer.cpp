/*
 * Arms the two decision buttons with the stored answer chain and plays their animations. Open arms
 * before it triggers the entry, and ClickAnim disarms before the tap animation. Armings form a
 * stack: DeActivateInputs undoes the latest one, so two armings need two calls to undo.
 */
#include "game/minigames/GoldenBite/ButtonContainer.h"

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

void ButtonContainer::RemoveClicked(const void* owner) {
  // The search runs from the back, so an owner's newest handler goes first; std::next(it).base()
  // is the forward iterator to the element that it refers to.
  for (auto it = OnClicked.rbegin(); it != OnClicked.rend(); ++it)
    if (it->owner == owner) {
      OnClicked.erase(std::next(it).base());
      return;
    }
}

void ButtonContainer::Open() {
  ActivateInputs();
  SetTrigger("Enter");
}

void ButtonContainer::ActivateInputs() {
  // An empty chain adds nothing.
  if (OnClicked.empty()) return;
  // The handlers are copied, so adding or removing one later does not change buttons that are
  // already armed.
  auto chain = [handlers = OnClicked](Falsity answer) {
    for (const auto& h : handlers)
      if (h.call) h.call(answer);
  };
  Armed armed;
  if (realButton) armed.real = realButton->OnButtonClicked.Subscribe(chain, realButton.Get());
  if (fakeButton) armed.fake = fakeButton->OnButtonClicked.Subscribe(chain, fakeButton.Get());
  _armed.push_back(armed);
}

void ButtonContainer::DeActivateInputs() {
  if (_armed.empty()) return;
  const Armed armed = _armed.back();
  _armed.pop_back();
  if (realButton && armed.real) realButton->OnButtonClicked.Unsubscribe(armed.real);
  if (fakeButton && armed.fake) fakeButton->OnButtonClicked.Unsubscribe(armed.fake);
}

void ButtonContainer::ClickAnim(Falsity answer) {
  DeActivateInputs();
  SetTrigger(answer == Falsity::Fake ? "FakeTap" : "RealTap");
}

void ButtonContainer::SetTrigger(const char* trigger) {
  if (_animator) _animator->SetTrigger(trigger);
}

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
