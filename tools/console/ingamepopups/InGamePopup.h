#pragma once
// A modal popup with a title, a text body and a row of buttons, on the root of the authored
// popup template. Each button is a fresh example button built under the buttons container.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"

namespace com::quillop::ingamepopups {

class InGamePopup : public engine::Behaviour {
 public:
  using Styling = std::function<void(engine::TextLabel&)>;

  struct ButtonInfo {
    ButtonInfo() = default;
    ButtonInfo(std::string text, std::function<void()> clickAction, Styling styling, bool closesPopup)
        : Text(std::move(text)), ClickAction(std::move(clickAction)), Styling(std::move(styling)), _notDefault(true),
          __ClosesPopup(closesPopup) {}
    std::string Text;
    std::function<void()> ClickAction;
    InGamePopup::Styling Styling;
    bool _notDefault = false;
    bool __ClosesPopup = false;
    bool IsDefault() const { return !_notDefault; }
  };
  struct TitleInfo {
    std::string Text;
    InGamePopup::Styling Styling;
  };
  using ContentInfo = TitleInfo;

  // Set by the authored template.
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::Image> _bgBlocker;
  engine::Ref<engine::RectTransform> _popupWindowRT;
  engine::Ref<engine::Image> _popupWindowBG;
  engine::Ref<engine::TextLabel> _titleText;
  engine::Ref<engine::TextLabel> _contentText;
  engine::Ref<engine::RectTransform> _buttonsField;
  engine::Ref<engine::Button> _exampleButtonObject;
  // Builds one example button (a button with a label) under a parent.
  std::function<engine::Button*(engine::Transform* parent)> _exampleButtonFactory;

  void Awake() override { OnAwake(); }
  void Start() override { OnStart(); }
  virtual void OnAwake() {}
  virtual void OnStart() {}

  // Fills this popup: the texts, the extra buttons in order, then the close button ("OK"
  // when its record is default), which always closes.
  void ShowPopup(const TitleInfo& title, const ContentInfo& content, const ButtonInfo& closeButton,
                 const std::vector<ButtonInfo>& buttons);
  // Hides the popup and destroys it.
  void Close();

 private:
  void AddButton(const ButtonInfo& info, bool closes);
};

}  // namespace com::quillop::ingamepopups
