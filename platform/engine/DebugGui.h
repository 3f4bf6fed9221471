#pragma once
// The per-frame debug drawing pass: debug screens draw labels, boxes and buttons in their
// OnGui, once a frame at the end of the frame. The pass records what was drawn (the app and
// tests read it); a scripted press makes the next pass's button of that text report a press.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Rect.h"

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

class DebugGui {
 public:
  enum class Kind { Label, Box, Button };
  struct Item {
    Kind kind;
    Rect rect;
    std::string text;
  };

  // Inside OnGui.
  static void Label(const Rect& rect, std::string text);
  static void Box(const Rect& rect, std::string text);
  // True when a press was scripted for a button of this text.
  static bool Button(const Rect& rect, std::string text);

  // What the last pass drew, in order.
  static const std::vector<Item>& LastFrame();
  static bool Drew(std::string_view text);
  // The next pass's first button with this text reports a press.
  static void PressButton(std::string text);
};

class DebugGuiSystem : public EngineSystem {
 public:
  static DebugGuiSystem* Get();
  int Order() const override { return 40; }
  void OnEndOfFrame() override;

 private:
  friend class DebugGui;
  friend class DebugGuiDrawer;
  std::vector<DebugGuiDrawer*> _drawers;
  std::vector<DebugGui::Item> _current, _last;
  std::vector<std::string> _presses;
};

}  // namespace engine
