/*
 * Runs an immediate-mode debug GUI once at the end of each frame. OnEndOfFrame reads one touch,
 * calls OnGui on the live drawers, and the static calls made there record items and answer from
 * that touch or from scripted input. Layout calls first take a rectangle from the innermost group
 * on a stack, which Begin and End calls push and pop and must therefore pair up. State that
 * outlives a pass, such as the pressed control, focus, dragged view and content heights, is
 * matched by drawing order, so controls need a steady order between passes.
 */
#include "platform/engine/DebugGui.h"

#include <algorithm>

#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/input/Input.h"

namespace engine {
namespace {

constexpr float kPadding = 4;  // around a control's text, each side
constexpr float kSpacing = 4;  // between the controls of a group
constexpr float kLineHeight = 1.2f;  // a text line, in font sizes
constexpr float kCharWidth = 0.55f;  // a character, in font sizes

// True for the second and later bytes of a UTF-8 character, so counting the other bytes counts
// characters.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The widest line's width for a layout that sizes a control to its text.
float TextWidth(std::string_view text, int fontSize) {
  std::size_t widest = 0, line = 0;
  for (char c : text) {
    if (c == '\n') {
      widest = std::max(widest, line);
      line = 0;
    } else if (!IsContinuation(c)) {
      ++line;
    }
  }
  // The last line has no line end to close it, hence the second max. "ab\nabcd" at font size 20
  // gives 4 * 20 * 0.55 = 44.
  return static_cast<float>(std::max(widest, line)) * static_cast<float>(fontSize) * kCharWidth;
}

// A field's text after typing: "\b" removes the last character, line ends are left out.
std::string Typing(std::string text, std::string_view typed) {
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i];
    // Trailing continuation bytes go first and then the lead byte, so a whole character is removed
    // and the text stays valid UTF-8. On empty text nothing happens.
    if (c == '\b') {
      while (!text.empty() && IsContinuation(text.back())) text.pop_back();
      if (!text.empty()) text.pop_back();
    } else if (c != '\n' && c != '\r') {
      text += c;
    }
  }
  return text;
}

bool Inside(const Rect& rect, const Vector2& p) { return p.x >= rect.x && p.x <= rect.x + rect.width && p.y >= rect.y && p.y <= rect.y + rect.height; }

}  // namespace

// ---- styles ----

DebugGuiStyle DebugGuiStyle::Label() { return {}; }

DebugGuiStyle DebugGuiStyle::Box() {
  DebugGuiStyle s;
  s.alignment = TextAnchor::UpperCenter;
  s.background = Color(0.1f, 0.1f, 0.1f, 0.8f);
  return s;
}

DebugGuiStyle DebugGuiStyle::Button() {
  DebugGuiStyle s;
  s.alignment = TextAnchor::MiddleCenter;
  s.background = Color(0.25f, 0.25f, 0.25f, 1);
  return s;
}

DebugGuiStyle DebugGuiStyle::TextField() {
  DebugGuiStyle s;
  s.background = Color(0.05f, 0.05f, 0.05f, 1);
  return s;
}

// ---- the pass ----

DebugGuiSystem* DebugGuiSystem::Get() { return Engine::Exists() ? &Engine::Instance().System<DebugGuiSystem>() : nullptr; }

// Follows a single finger from its first contact to its end, ignoring other touches meanwhile.
void DebugGuiSystem::ReadTouch() {
  _touch = {};
  const Touch* touch = nullptr;
  for (const auto& t : Input::touches())
    if (_finger && t.fingerId == *_finger) touch = &t;
  if (!touch) {
    _finger.reset();
    // Only a touch that has just begun can be adopted; a finger already down when the tracked one
    // vanished would otherwise press things midway.
    for (const auto& t : Input::touches())
      if (t.phase == TouchPhase::Began) {
        touch = &t;
        _finger = t.fingerId;
        break;
      }
  }
  if (!touch) {
    _pressed.reset();
    _draggedView.reset();
    return;
  }
  _touch.began = touch->phase == TouchPhase::Began;
  _touch.ended = touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled;
  _touch.down = !_touch.ended;
  // A cancelled touch ends like a lifted one but must not count as a click.
  _touch.clicks = touch->phase != TouchPhase::Canceled;
  // Touch positions count y from the bottom, GUI rectangles from the top: on a screen 1080 high, y
  // 1000 becomes 80. deltaY below keeps the upward sign, so an upward drag raises the scroll
  // position.
  _touch.point = {touch->position.x, static_cast<float>(Screen::height()) - touch->position.y};
  _touch.deltaY = _touch.began ? 0 : touch->deltaPosition.y;
}

void DebugGuiSystem::OnEndOfFrame() {
  _current.clear();
  ReadTouch();
  _pressTaken = _focusPressed = false;
  _occurrences.clear();
  _viewRects.clear();
  // Iterates over a copy because OnGui may enable, disable or destroy drawers and so alter
  // _drawers during the loop.
  std::vector<Ref<DebugGuiDrawer>> drawers(_drawers.begin(), _drawers.end());
  for (auto& ref : drawers)
    if (DebugGuiDrawer* d = ref.Get(); d && d->isActiveAndEnabled()) {
      BeginDrawer();
      Guarded([d] { d->OnGui(); });
      EndDrawer();
    }
  if (_touch.began) {
    // A press that landed on no text field takes the focus away.
    if (!_focusPressed) _focused.reset();
    if (!_pressTaken)
      for (int v = static_cast<int>(_viewRects.size()) - 1; v >= 0; --v)
        if (Inside(_viewRects[static_cast<std::size_t>(v)], _touch.point)) {
          _draggedView = v;
          break;
        }
  }
  // Cleared after the drawers have run, since a button needs _pressed in the very pass where the
  // finger lifts.
  if (_touch.ended) {
    _pressed.reset();
    _draggedView.reset();
    _finger.reset();
  }
  // Published only when complete, so queries made during a pass still see the previous one.
  _last = std::move(_current);
  _current.clear();
  _presses.clear();  // a press is for the pass that follows it
  _typed.reset();
  // A hold of 2 passes is left at 1 after the first and erased after the second.
  for (auto it = _holds.begin(); it != _holds.end();) it = --it->second > 0 ? std::next(it) : _holds.erase(it);
}

void DebugGuiSystem::BeginDrawer() {
  _groups.clear();
  Group root;
  root.area = {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  _groups.push_back(root);
}

void DebugGuiSystem::EndDrawer() {
  // Only the root group should remain; anything more is an unclosed group, which is dropped so the
  // next drawer starts fresh.
  if (_groups.size() != 1) Debug::LogError("DebugGui: a horizontal group or scroll view was begun and not ended");
  _groups.clear();
}

DebugGuiSystem::Group& DebugGuiSystem::CurrentGroup() {
  if (_groups.empty()) BeginDrawer();  // a layout call outside a drawer's pass
  return _groups.back();
}

std::optional<Rect> DebugGuiSystem::CurrentClip() const {
  // Finds the innermost scroll view. A horizontal group carries its parent's view along, so
  // controls in a row are clipped as well.
  for (auto it = _groups.rbegin(); it != _groups.rend(); ++it)
    if (it->scrollView >= 0) return it->view;
  return std::nullopt;
}

DebugGuiSystem::ControlKey DebugGuiSystem::Key(DebugGui::Kind kind, std::string_view text) {
  std::string name = std::to_string(static_cast<int>(kind)) + '\x1f';
  name += text;
  // The counter separates controls that share kind and text: two "OK" buttons get 0 and 1, in
  // drawing order. It restarts with every pass, so the same control gets the same key again.
  return {kind, std::string(text), _occurrences[name]++};
}

bool DebugGuiSystem::Hit(const Rect& rect) const {
  if (!_finger || !Inside(rect, _touch.point)) return false;
  const auto clip = CurrentClip();
  return !clip || Inside(*clip, _touch.point);
}

void DebugGuiSystem::Record(DebugGui::Kind kind, const Rect& rect, std::string text, const DebugGuiStyle& style) {
  _current.push_back({kind, rect, std::move(text), style, CurrentClip()});
}

bool DebugGuiSystem::ButtonPass(DebugGui::Kind kind, const Rect& rect, std::string text, const DebugGuiStyle& style) {
  // The key must be taken on every pass, pressed or not, to keep the occurrence numbers of later
  // controls in step.
  const auto key = Key(kind, text);
  bool pressed = false;
  // A scripted press is used up by the first matching button, so a second one with the same text
  // needs its own press.
  if (auto it = std::find(_presses.begin(), _presses.end(), text); it != _presses.end()) {
    _presses.erase(it);
    pressed = true;
  }
  if (kind == DebugGui::Kind::RepeatButton && _holds.contains(text)) pressed = true;
  const bool hit = Hit(rect);
  // The first control drawn under the finger takes the press; those drawn later at the same spot
  // get nothing.
  if (_touch.began && hit && !_pressTaken) {
    _pressTaken = true;
    _pressed = key;
    if (kind == DebugGui::Kind::RepeatButton) pressed = true;
  } else if (_pressed == key && hit) {
    // A button fires on release and only if the finger is still over it, so sliding off cancels
    // the click. A repeat button reports true on each pass while held.
    if (kind == DebugGui::Kind::Button && _touch.ended && _touch.clicks) pressed = true;
    if (kind == DebugGui::Kind::RepeatButton && _touch.down) pressed = true;
  }
  Record(kind, rect, std::move(text), style);
  return pressed;
}

std::string DebugGuiSystem::TextFieldPass(const Rect& rect, std::string text, const DebugGuiStyle& style) {
  // Keyed without its text, because typing changes the text and would lose the focus; fields are
  // told apart by order alone.
  const auto key = Key(DebugGui::Kind::TextField, {});
  if (_touch.began && !_pressTaken && Hit(rect)) {
    _pressTaken = _focusPressed = true;
    _focused = key;
  }
  // Scripted text goes to the focused field, or to the first one drawn when none has focus, which
  // then gains it. Resetting _typed stops later fields from receiving it too.
  if (_typed && (!_focused || *_focused == key)) {
    _focused = key;
    text = Typing(std::move(text), *_typed);
    _typed.reset();
  }
  if (_focused == key) text = Typing(std::move(text), Input::inputString());
  Record(DebugGui::Kind::TextField, rect, text, style);
  return text;
}

Rect DebugGuiSystem::NextRect(std::string_view text, const DebugGuiStyle& style, DebugGuiLayoutOptions options) {
  Group& g = CurrentGroup();
  const float size = static_cast<float>(style.EffectiveFontSize());
  const auto lines = static_cast<float>(1 + std::count(text.begin(), text.end(), '\n'));
  // An explicit option wins over the style's fixed size, which wins over the measured text. One
  // line at font size 20 needs 20 * 1.2 + 2 * 4 = 32.
  const float height = options.height > 0       ? options.height
                       : style.fixedHeight > 0 ? style.fixedHeight
                                               : lines * size * kLineHeight + 2 * kPadding;
  // Without a set width, a control in a row fits its text, while one in a column fills the group.
  const float width = options.width > 0      ? options.width
                      : style.fixedWidth > 0 ? style.fixedWidth
                      : g.horizontal         ? TextWidth(text, style.EffectiveFontSize()) + 2 * kPadding
                                             : g.area.width;
  const Rect rect{g.cursor.x, g.cursor.y, width, height};
  Advance(rect);
  return rect;
}

// Moves the cursor past a control along the group's direction; a row also remembers its tallest
// control, which becomes the row's height.
void DebugGuiSystem::Advance(const Rect& taken) {
  Group& g = CurrentGroup();
  if (g.horizontal) {
    g.cursor.x += taken.width + kSpacing;
    g.extent = std::max(g.extent, taken.height);
  } else {
    g.cursor.y += taken.height + kSpacing;
  }
}

// ---- drawers ----

DebugGuiDrawer::~DebugGuiDrawer() {
  // Covers a drawer destroyed while still listed, so that no dangling pointer stays in _drawers.
  if (Engine::Exists())
    if (auto* s = Engine::Instance().FindSystem<DebugGuiSystem>()) std::erase(s->_drawers, this);
}
void DebugGuiDrawer::OnEnable() {
  // The check keeps a drawer from being listed, and drawn, twice. List order is drawing order, so
  // a re-enabled drawer moves to the end.
  if (auto* s = DebugGuiSystem::Get())
    if (std::find(s->_drawers.begin(), s->_drawers.end(), this) == s->_drawers.end()) s->_drawers.push_back(this);
}
void DebugGuiDrawer::OnDisable() {
  if (auto* s = DebugGuiSystem::Get()) std::erase(s->_drawers, this);
}

// ---- positioned calls ----

void DebugGui::Label(const Rect& rect, std::string text, const DebugGuiStyle& style) {
  if (auto* s = DebugGuiSystem::Get()) s->Record(Kind::Label, rect, std::move(text), style);
}
void DebugGui::Box(const Rect& rect, std::string text, const DebugGuiStyle& style) {
  if (auto* s = DebugGuiSystem::Get()) s->Record(Kind::Box, rect, std::move(text), style);
}
bool DebugGui::Button(const Rect& rect, std::string text, const DebugGuiStyle& style) {
  auto* s = DebugGuiSystem::Get();
  return s && s->ButtonPass(Kind::Button, rect, std::move(text), style);
}
bool DebugGui::RepeatButton(const Rect& rect, std::string text, const DebugGuiStyle& style) {
  auto* s = DebugGuiSystem::Get();
  return s && s->ButtonPass(Kind::RepeatButton, rect, std::move(text), style);
}

// The reference follows the stored pass: its items, and pointers from Find, last only until the
// next pass replaces them.
const std::vector<DebugGui::Item>& DebugGui::LastFrame() {
  static const std::vector<Item> none;
  auto* s = DebugGuiSystem::Get();
  return s ? s->_last : none;
}

bool DebugGui::Drew(std::string_view text) {
  const auto& items = LastFrame();
  return std::any_of(items.begin(), items.end(), [&](const Item& i) { return i.text == text; });
}

const DebugGui::Item* DebugGui::Find(Kind kind, std::string_view text) {
  for (const auto& item : LastFrame())
    if (item.kind == kind && item.text == text) return &item;
  return nullptr;
}

Vector2 DebugGui::ScreenPoint(const Rect& rect) {
  // Centre of a GUI rectangle as a bottom-up screen point: y 10 and height 20 on a screen 1080
  // high give 1060.
  return {rect.x + rect.width / 2, static_cast<float>(Screen::height()) - (rect.y + rect.height / 2)};
}

void DebugGui::PressButton(std::string text) {
  if (auto* s = DebugGuiSystem::Get()) s->_presses.push_back(std::move(text));
}

void DebugGui::HoldButton(std::string text, int passes) {
  if (passes <= 0) return;
  // Replaces the passes left from an earlier hold of the same text instead of adding to them.
  if (auto* s = DebugGuiSystem::Get()) s->_holds[std::move(text)] = passes;
}

void DebugGui::TypeText(std::string text) {
  // Calls made before the next pass accumulate, so "a" then "b" is typed as "ab".
  if (auto* s = DebugGuiSystem::Get()) s->_typed = s->_typed.value_or("") + text;
}

// ---- layout calls ----

void DebugGuiLayout::Label(std::string text, const DebugGuiStyle& style, DebugGuiLayoutOptions options) {
  auto* s = DebugGuiSystem::Get();
  if (!s) return;
  // Measured before the text is moved into the record, which leaves it unusable.
  const Rect rect = s->NextRect(text, style, options);
  s->Record(DebugGui::Kind::Label, rect, std::move(text), style);
}

bool DebugGuiLayout::Button(std::string text, const DebugGuiStyle& style, DebugGuiLayoutOptions options) {
  auto* s = DebugGuiSystem::Get();
  if (!s) return false;
  const Rect rect = s->NextRect(text, style, options);
  return s->ButtonPass(DebugGui::Kind::Button, rect, std::move(text), style);
}

std::string DebugGuiLayout::TextField(std::string text, const DebugGuiStyle& style, DebugGuiLayoutOptions options) {
  auto* s = DebugGuiSystem::Get();
  if (!s) return text;
  const Rect rect = s->NextRect(text, style, options);
  return s->TextFieldPass(rect, std::move(text), style);
}

Vector2 DebugGuiLayout::BeginScrollView(Vector2 position, DebugGuiLayoutOptions options, float scrollBarWidth) {
  auto* s = DebugGuiSystem::Get();
  if (!s) return position;
  // A copy, since pushing the new group may reallocate the stack and invalidate a reference into
  // it.
  const auto parent = s->CurrentGroup();
  // The view's number in this pass; the drag and the stored content height find it again by this
  // number.
  const int index = static_cast<int>(s->_viewRects.size());
  const float width = options.width > 0 ? options.width : parent.area.x + parent.area.width - parent.cursor.x;
  const float height = options.height > 0 ? options.height : std::max(0.0f, static_cast<float>(Screen::height()) - parent.cursor.y);
  const Rect view{parent.cursor.x, parent.cursor.y, width, height};
  if (s->_draggedView == index && s->_touch.down && !s->_touch.began) position.y += s->_touch.deltaY;  // content follows the finger
  const auto content = s->_contentHeights.find(index);
  // This pass's content is not laid out yet, so the height comes from the previous pass. Content
  // 500 in a view of 200 scrolls by up to 300; on the first pass the range is 0 and the position
  // returns to the top.
  const float range = content == s->_contentHeights.end() ? 0 : std::max(0.0f, content->second - height);
  position = {0, std::clamp(position.y, 0.0f, range)};
  // Recorded before its group is pushed, so the view is clipped by an enclosing view and not by
  // itself.
  s->Record(DebugGui::Kind::ScrollView, view, {}, {});
  s->_viewRects.push_back(view);
  DebugGuiSystem::Group g;
  // Scrolling shifts the layout origin: at position 50 the first control starts 50 above the
  // view's top edge.
  g.area = {view.x, view.y - position.y, std::max(0.0f, width - scrollBarWidth), 0};
  g.cursor = {g.area.x, g.area.y};
  g.scrollView = index;
  g.view = view;
  g.position = position;
  g.scrollBarWidth = scrollBarWidth;
  s->_groups.push_back(g);
  return position;
}

void DebugGuiLayout::EndScrollView() {
  auto* s = DebugGuiSystem::Get();
  if (!s) return;
  // A row opened inside the view inherits its scrollView number, so the horizontal flag is needed
  // to catch an unclosed row.
  if (s->_groups.size() < 2 || s->_groups.back().scrollView < 0 || s->_groups.back().horizontal) {
    Debug::LogError("DebugGui: EndScrollView without its BeginScrollView");
    return;
  }
  const auto g = s->_groups.back();
  s->_groups.pop_back();
  // The last control left a gap behind it that is not content: two controls of 30 move the cursor
  // by 68 and give 64.
  const float content = std::max(0.0f, g.cursor.y - g.area.y - kSpacing);
  s->_contentHeights[g.scrollView] = content;
  const Rect bar{g.view.x + g.view.width - g.scrollBarWidth, g.view.y, g.scrollBarWidth, g.view.height};
  const float shown = content > g.view.height ? g.view.height / content : 1;
  const float range = std::max(0.0f, content - g.view.height);
  const float along = range > 0 ? g.position.y / range : 0;
  // With content 400 in a view of 100, the thumb is 25 high; at position 150 of 300 it sits
  // halfway along the free 75, at 37.5.
  const Rect thumb{bar.x, bar.y + (bar.height - bar.height * shown) * along, bar.width, bar.height * shown};
  s->Record(DebugGui::Kind::ScrollBar, bar, {}, {});
  s->Record(DebugGui::Kind::ScrollThumb, thumb, {}, {});
  // The parent moves on by the visible rectangle, not the content height, and only after the pop
  // has made it the current group.
  s->Advance(g.view);
}

void DebugGuiLayout::BeginHorizontal() {
  auto* s = DebugGuiSystem::Get();
  if (!s) return;
  const auto parent = s->CurrentGroup();
  // Starts as a copy of the parent to inherit its scroll view and clip rectangle.
  DebugGuiSystem::Group g = parent;
  g.horizontal = true;
  g.area = {parent.cursor.x, parent.cursor.y, parent.area.x + parent.area.width - parent.cursor.x, 0};
  g.cursor = {g.area.x, g.area.y};
  g.extent = 0;
  s->_groups.push_back(g);
}

void DebugGuiLayout::EndHorizontal() {
  auto* s = DebugGuiSystem::Get();
  if (!s) return;
  if (s->_groups.size() < 2 || !s->_groups.back().horizontal) {
    Debug::LogError("DebugGui: EndHorizontal without its BeginHorizontal");
    return;
  }
  const auto g = s->_groups.back();
  s->_groups.pop_back();
  // The finished row counts as one control in its parent, as wide as its contents without the
  // trailing gap and as high as its tallest member.
  s->Advance({g.area.x, g.area.y, std::max(0.0f, g.cursor.x - g.area.x - kSpacing), g.extent});
}

void DebugGuiLayout::Space(float pixels) {
  auto* s = DebugGuiSystem::Get();
  if (!s) return;
  auto& g = s->CurrentGroup();
  (g.horizontal ? g.cursor.x : g.cursor.y) += pixels;
}

}  // namespace engine
