#pragma once
// A drop-down list: options, the index of the chosen one (value) shown on the caption, and
// onValueChanged on each change. A click opens the list, a second click closes it. The list
// is built the first time it opens, under listCanvas (unset: the dropdown's root canvas), in
// a canvas of its own drawn at listSortingOrder: a scroll view just below the dropdown, as
// wide as it, holding one entry per option (a background, a selected background shown on
// the chosen entry only, and the option's text). Tapping an entry chooses it and closes the
// list. The list's objects are named by `look`.
#include <string>
#include <vector>

#include "platform/engine/CallbackList.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

class Canvas;
class TextLabel;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
  };
  // Names, colours and sizes of the opened list.
  struct ListLook {
    std::string listName = "DropdownList";
    std::string contentName = "Content";
    std::string itemName = "Item";
    std::string itemBackgroundName = "ItemBackground";
    std::string itemSelectedBackgroundName = "ItemBackgroundSelected";
    std::string itemTextName = "ItemText";
    Color itemTextColor = Color::Black();
    Color itemBackgroundColor = Color::White();
    Color itemSelectedBackgroundColor{0.5f, 0.5f, 0.5f, 1};
    float itemFontSize = 36;
    float itemHeight = 0;  // in the list canvas's units; 0: the dropdown's own height
  };

  std::vector<OptionData> options;
  Ref<TextLabel> captionText;
  Ref<Canvas> listCanvas;
  int listSortingOrder = 30000;
  ListLook look;
  CallbackList<int> onValueChanged;

  int value() const { return _value; }
  // Clamped to the options (0 without any); a change shows on the caption and is heard.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  // The chosen option's text on the caption (empty without options).
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const;
  // The opened list's object; null before it first opens.
  GameObject* list() const { return _list.Get(); }

  void OnPointerClick(const PointerEventData& data) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class DropdownItem;
  void Choose(int index);
  void BuildList(Canvas* under);
  void FillList();

  int _value = 0;
  Ref<GameObject> _list;
  Ref<GameObject> _content;
  std::vector<Ref<GameObject>> _items;
};

// An entry of an opened drop-down list: a click chooses its option.
class DropdownItem : public Behaviour, public IPointerClickHandler {
 public:
  DropdownItem() { SetFrameCallbacks(CallbackNone); }
  Ref<Dropdown> owner;
  int index = 0;
  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
