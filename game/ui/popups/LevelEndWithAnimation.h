#pragma once
// The training-day level-end screen: three attribute bars that fill by the level's
// increments, a row of 30 day signs of which today's plays a check or a cross, and a next
// button that the player taps or whose countdown runs out. On success the stored attribute
// record is advanced at initialisation, before any bar moves.
#include <vector>

#include "game/framework/gamedata/AttributeLevels.h"
#include "game/framework/input/EasyInputManager.h"
#include "game/ui/popups/LevelEndPopupVariantUI.h"
#include "game/ui/popups/LevelEndWithAnimationBar.h"
#include "game/ui/popups/PassSign.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::UI::Popups {

class LevelEndWithAnimation : public LevelEndPopupVariantUI {
 public:
  static constexpr int DayCount = 30;

  // Authored.
  engine::Ref<engine::TextLabel> _levelText;
  engine::Ref<LevelEndWithAnimationBar> _brain;
  engine::Ref<LevelEndWithAnimationBar> _muscle;
  engine::Ref<LevelEndWithAnimationBar> _charisma;
  engine::Ref<Input::EasyInputManager> _easyInputManager;
  engine::Ref<engine::Animator> _buttonAnimator;
  engine::Ref<Animation::AnimEventTriggerDetector> _buttonAnimatorEvent;

  void Initialize(const std::any& parameters) override;
  void OnAnimEventOccured(const std::string& name) override;

  const GameData::AttributeLevels& Increments() const { return _newLevels; }
  const std::vector<engine::Ref<PassSign>>& Days() const { return _days; }
  bool SpeedUp() const { return _speedUp; }
  bool ButtonOpened() const { return _buttonOpened; }

 private:
  void OnBarFillCompleted();
  void OnTodayFinished(PassSign* sign);
  void OnButtonEvent(const std::string& name);
  void OnTapped(const Input::PointerData&) { HandleTap(true); }
  void HandleTap(bool byPlayer);
  void ListenToBars(bool on);
  void ListenToTaps(bool on);
  void ListenToButton(bool on);
  int TodayIndex() const;

  std::vector<engine::Ref<PassSign>> _days;
  GameData::AttributeLevels _newLevels;
  engine::Ref<PassSign> _today;
  int _filledBarCount = 0;
  bool _speedUp = false;
  bool _buttonOpened = false;
  bool _success = false;
  engine::ScopedConnections _bars;
  engine::ScopedConnections _taps;
  engine::ScopedConnections _button;
  engine::ScopedConnections _todaySign;
  std::any _parameters;
};

}  // namespace MiniGameSystem::UI::Popups
