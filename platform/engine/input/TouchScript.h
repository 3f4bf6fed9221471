#pragma once
// Scripted touches for tests and the app: press, move and release by finger at screen
// points, at once or over time; tap or drag an object (screen element or collider). Each
// finger's steps run in order; a step fed in a frame is read at the next input step. The
// text form (for --script) has one command a line, with its time in seconds from the load:
//
//   0.5  press 0 540 960        finger x y
//   0.6  move 0 560 960
//   0.7  release 0
//   1.0  moveover 0 700 960 0.3  finger x y seconds
//   2.0  tap 540 960 [finger]
//   3.0  drag 540 960 200 0 0.4 [finger]     x y dx dy seconds
//   4.0  tapobject Canvas/Play [finger]       an object by name or path
//   5.0  dragobject Piece 0 300 0.5 [finger]  name dx dy seconds
//   6.0  taptext "Call" [after "Set Buffered Log Count"] [finger]
//   7.0  type "42"
//   # comments (outside quotes) and empty lines are skipped; in quotes, \" is a quote and
//   \\ a backslash
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

namespace engine {

class GameObject;

class TouchScript : public EngineSystem {
 public:
  static TouchScript& Get();  // the engine must run
  int Order() const override { return -20; }  // before pointer routing
  void OnInput() override;

  void Press(int finger, const Vector2& point);
  void Move(int finger, const Vector2& point);
  void Release(int finger);
  void Cancel(int finger);
  void MoveOver(int finger, const Vector2& to, float seconds);
  void Wait(int finger, float seconds);
  void Tap(const Vector2& point, int finger = 0);
  void Drag(const Vector2& from, const Vector2& by, float seconds, int finger = 0);
  // False (and nothing scheduled) when the object has no point on the screen.
  bool Tap(GameObject* object, int finger = 0);
  bool Drag(GameObject* object, const Vector2& byPixels, float seconds, int finger = 0);
  // Taps, when the step runs, the first active element that takes touches (a click handler
  // on a visible canvas) and shows the text, tags removed, on its own label or a
  // descendant's; with an anchor, the first such element after the label that contains the
  // anchor. An element that its scroll view hides is first brought into view by drags of
  // that view, as a finger would. A text not found is logged and the step skipped.
  void TapText(const std::string& text, const std::string& after = "", int finger = 0);
  // Types, when the step runs, into the focused screen field (the event system's selection
  // first); without one the text is the frame's typed text, which a focused text field of
  // the debug pass reads.
  void Type(const std::string& text, int finger = 0);
  // The element TapText would tap now; null when none.
  static GameObject* FindByText(const std::string& text, const std::string& after = "");

  // The screen point of an object: the centre of a screen element's rect, else the centre of
  // its collider (or its position) seen through the cameras with a physics raycaster.
  static std::optional<Vector2> ScreenPointOf(GameObject* object);

  // A press waits, and the finger's later steps with it, while the gate holds it back (a
  // player waiting until nothing it does not mean to touch lies over the point), at most
  // MaxPressHoldSeconds of real time; then it goes down all the same. No gate by default; an
  // empty one removes it. A gate that throws is logged and holds nothing.
  using PressGate = std::function<bool(int finger, const Vector2& point)>;
  static constexpr double MaxPressHoldSeconds = 5.0;
  void SetPressGate(PressGate gate) { _pressGate = std::move(gate); }

  // Schedules the text form; false when a line could not be read (each such line is logged
  // and skipped).
  bool Load(std::string_view text);
  // No step is waiting.
  bool Idle() const;

 private:
  enum class Kind { Press, Move, Release, Cancel, MoveOver, Wait, TapObject, DragObject, TapText, Type };
  struct Step {
    Step(Kind k, double at = 0, Vector2 p = Vector2(0.0f)) : kind(k), notBefore(at), point(p) {}
    Kind kind;
    double notBefore = 0;  // real time; 0: when fed
    Vector2 point{0.0f};
    float seconds = 0;
    std::string objectName;  // the text of TapText and Type
    std::string anchor;
    bool scrolled = false;   // TapText: already brought into view
    bool started = false;
    double startTime = 0;
    Vector2 startPoint{0.0f};
  };
  void Add(int finger, Step step);
  bool Run(int finger, Step& step, double now);  // true when the step is done
  void RunTapText(int finger, Step& step);

  std::map<int, std::deque<Step>> _steps;
  bool HeldBack(int finger, Step& step, double now) const;

  std::map<int, Vector2> _positions;
  PressGate _pressGate;
};

}  // namespace engine
