/*
 * Fills a popup's labels, then builds its buttons one by one under the buttons container. Fonts
 * must be set on the example button before ShowPopup runs, because AddButton copies them from
 * there to each new button. A closing button's tap leads to Close, which ends the popup's object.
 */
#include "tools/console/ingamepopups/InGamePopup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Guard.h"

namespace com::quillop::ingamepopups {

void InGamePopup::ShowPopup(const TitleInfo& title, const ContentInfo& content, const ButtonInfo& closeButton,
                            const std::vector<ButtonInfo>& buttons) {
  if (_titleText) {
    // Styling runs before the text is assigned, so any text it sets is overwritten.
    if (title.Styling) title.Styling(*_titleText);
    _titleText->text = title.Text;
  }
  if (_contentText) {
    if (content.Styling) content.Styling(*_contentText);
    _contentText->text = content.Text;
  }
  for (const auto& b : buttons) AddButton(b, b.__ClosesPopup);
  // The literal true makes this button close the popup even when its record's __ClosesPopup is
  // false.
  AddButton(closeButton.IsDefault() ? ButtonInfo("OK", nullptr, nullptr, true) : closeButton, true);
}

void InGamePopup::AddButton(const ButtonInfo& info, bool closes) {
  if (!_exampleButtonFactory || !_buttonsField) return;
  auto* button = _exampleButtonFactory(_buttonsField->gameObject()->transform());
  if (!button) return;
  // A fresh build stands for a copy of the example button: its labels take the example's fonts.
  if (_exampleButtonObject) {
    auto from = _exampleButtonObject->gameObject()->GetComponentsInChildren<engine::TextLabel>(true);
    auto to = button->gameObject()->GetComponentsInChildren<engine::TextLabel>(true);
    // Labels are paired by position; with two on one side and one on the other, only the first
    // pair is handled.
    for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i) to[i]->font = from[i]->font;
  }
  if (info.ClickAction) button->onClick.AddListener(info.ClickAction);
  auto* label = button->gameObject()->GetComponentInChildren<engine::TextLabel>(true);
  if (label) {
    if (info.Styling) info.Styling(*label);
    label->text = info.Text;
  }
  // The template's factory returns its button inactive, so it would stay hidden without this.
  button->gameObject()->SetActive(true);
  if (closes) {
    // The listener outlives this call, so it keeps a Ref and tests it at the tap.
    engine::Ref<InGamePopup> self(this);
    button->onClick.AddListener([self] {
      if (self) self->Close();
    });
  }
}

void InGamePopup::Close() {
  gameObject()->SetActive(false);
  engine::Destroy(gameObject());
}

}  // namespace com::quillop::ingamepopups
