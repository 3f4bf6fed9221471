#pragma once
// The per-frame debug drawing pass: debug screens draw labels, boxes, buttons, repeat buttons,
// text fields and scroll views in their OnGui, once a frame at the end of the frame. The pass
// records what was drawn (the app and tests read it).
//
// Rects of the pass are in pixels from the top left of the screen, y down. Positioned calls
// (DebugGui) take a rect; layout calls (DebugGuiLayout) take the next rect of the current group:
// each drawer's OnGui starts a vertical group at the top left as wide as the screen.
//
// Touches: a press on a button, a repeat button or a text field takes the press (the first such
// control drawn under the finger). A button reports a press in the pass in which the finger is
// lifted over it; a repeat button reports it in every pass from the press while the finger stays
// on it; a text field pressed takes the focus (a press elsewhere drops it) and the focused field
// reads the frame's typed text (a "\b" removes a character). A press on a scroll view that no
// control takes drags its content. Scripts and tests press, hold and type without touches.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Rect.h"
#include "platform/engine/ui/TextAnchor.h"

namespace engine {

// A component that draws in the debug pass while it is active and enabled.
class DebugGuiDrawer : public Behaviour {
 public:
  ~DebugGuiDrawer() override;
  virtual void OnGui() = 0;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  DebugGuiDrawer() { SetFrameCallbacks(CallbackNone); }
};

// How a control of the pass draws: its text's size, weight, alignment and colour (with alpha),
// a background of a 1 × 1 texture of one colour stretched over the control, and a fixed size
// that a layout gives the control instead of its own.
struct DebugGuiStyle {
  static constexpr int kDefaultFontSize = 14;

  int fontSize = 0;  // 0: kDefaultFontSize
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  Color textColor = Color::White();
  std::optional<Color> background;
  float fixedWidth = 0;  // 0: not fixed
  float fixedHeight = 0;

  int EffectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
  bool operator==(const DebugGuiStyle&) const = default;

  // The pass's own styles of each control.
  static DebugGuiStyle Label();
  static DebugGuiStyle Box();
  static DebugGuiStyle Button();
  static DebugGuiStyle TextField();
};

// A layout call's own size; 0 leaves it to the style's fixed size, else to the layout.
struct DebugGuiLayoutOptions {
  float width = 0;
  float height = 0;
};

class DebugGui {
 public:
  enum class Kind { Label, Box, Button, RepeatButton, TextField, ScrollView, ScrollBar, ScrollThumb };
  struct Item {
    Kind kind;
    Rect rect;
    std::string text;
    DebugGuiStyle style;
    std::optional<Rect> clip;  // the scroll view that shows it
  };

  // Inside OnGui.
  static void Label(const Rect& rect, std::string text, const DebugGuiStyle& style = DebugGuiStyle::Label());
  static void Box(const Rect& rect, std::string text, const DebugGuiStyle& style = DebugGuiStyle::Box());
  // True in the pass in which it is clicked (or a press was scripted for its text).
  static bool Button(const Rect& rect, std::string text, const DebugGuiStyle& style = DebugGuiStyle::Button());
  // True in every pass while it is held (or a hold was scripted for its text).
  static bool RepeatButton(const Rect& rect, std::string text, const DebugGuiStyle& style = DebugGuiStyle::Button());

  // What the last pass drew, in order.
  static const std::vector<Item>& LastFrame();
  static bool Drew(std::string_view text);
  // The last pass's first control of this kind and text; null when none.
  static const Item* Find(Kind kind, std::string_view text);
  // The screen point (origin at the bottom left, y up) of the centre of a rect of the pass.
  static Vector2 ScreenPoint(const Rect& rect);

  // Scripted input, for the passes that follow.
  // The next pass's first button (or repeat button) with this text reports a press.
  static void PressButton(std::string text);
  // The repeat button with this text reports a press in each of the next `passes` passes.
  static void HoldButton(std::string text, int passes);
  // The next pass's focused text field takes the text; with none focused, the first text
  // field drawn takes the focus and the text.
  static void TypeText(std::string text);
};

// Layout calls: each takes the next rect of the current group.
class DebugGuiLayout {
 public:
  static void Label(std::string text, const DebugGuiStyle& style = DebugGuiStyle::Label(), DebugGuiLayoutOptions options = {});
  static bool Button(std::string text, const DebugGuiStyle& style = DebugGuiStyle::Button(), DebugGuiLayoutOptions options = {});
  // The field's text after this pass's typing.
  static std::string TextField(std::string text, const DebugGuiStyle& style = DebugGuiStyle::TextField(),
                               DebugGuiLayoutOptions options = {});
  // A vertical group shown through a view (by default as wide as the group and down to the
  // bottom of the screen) scrolled to `position`, with a scroll bar of the given width at its
  // right; returns the position after this pass's drag, kept within the content.
  static Vector2 BeginScrollView(Vector2 position, DebugGuiLayoutOptions options = {}, float scrollBarWidth = 16);
  static void EndScrollView();
  static void BeginHorizontal();
  static void EndHorizontal();
  // Empty room along the current group.
  static void Space(float pixels);
};

class DebugGuiSystem : public EngineSystem {
 public:
  static DebugGuiSystem* Get();
  int Order() const override { return 40; }
  void OnEndOfFrame() override;

 private:
  friend class DebugGui;
  friend class DebugGuiLayout;
  friend class DebugGuiDrawer;

  // Identifies a control across passes: its kind, its text (none for text fields, whose text
  // changes) and how many such controls came before it in the pass.
  struct ControlKey {
    DebugGui::Kind kind;
    std::string text;
    int occurrence = 0;
    bool operator==(const ControlKey&) const = default;
  };
  // The finger the pass follows, as this frame's touches show it.
  struct PassTouch {
    bool began = false, ended = false, down = false;
    bool clicks = false;  // ended by a lift, not a cancel
    Vector2 point{0.0f};  // in pass coordinates
    float deltaY = 0;     // screen pixels, up
  };
  struct Group {
    bool horizontal = false;
    Rect area;              // x, y, width of the group; height grows
    Vector2 cursor{0.0f};   // where the next control goes
    float extent = 0;       // a horizontal group's tallest control
    int scrollView = -1;    // the view this group scrolls in
    Rect view;              // that view
    Vector2 position{0.0f}; // its scroll position
    float scrollBarWidth = 0;
  };

  ControlKey Key(DebugGui::Kind kind, std::string_view text);
  bool Hit(const Rect& rect) const;
  void Record(DebugGui::Kind kind, const Rect& rect, std::string text, const DebugGuiStyle& style);
  bool ButtonPass(DebugGui::Kind kind, const Rect& rect, std::string text, const DebugGuiStyle& style);
  std::string TextFieldPass(const Rect& rect, std::string text, const DebugGuiStyle& style);
  // The next layout rect of the current group for a control of this text and style.
  Rect NextRect(std::string_view text, const DebugGuiStyle& style, DebugGuiLayoutOptions options);
  void Advance(const Rect& taken);
  Group& CurrentGroup();
  std::optional<Rect> CurrentClip() const;
  void BeginDrawer();
  void EndDrawer();
  void ReadTouch();

  std::vector<DebugGuiDrawer*> _drawers;
  std::vector<DebugGui::Item> _current, _last;

  // Touches and focus.
  PassTouch _touch;
  std::optional<int> _finger;
  bool _pressTaken = false;
  std::optional<ControlKey> _pressed;  // the button or repeat button the finger pressed
  std::optional<ControlKey> _focused;  // the text field that reads typing
  std::optional<int> _draggedView;
  std::map<std::string, int, std::less<>> _occurrences;  // per kind and text, this pass
  std::vector<Rect> _viewRects;                          // scroll views begun this pass
  bool _focusPressed = false;                            // a text field took this pass's press
  std::map<int, float> _contentHeights;                  // per scroll view, at the last pass

  // Scripted input.
  std::vector<std::string> _presses;
  std::map<std::string, int, std::less<>> _holds;
  std::optional<std::string> _typed;

  std::vector<Group> _groups;  // the layout of the drawer drawing now
};

}  // namespace engine
