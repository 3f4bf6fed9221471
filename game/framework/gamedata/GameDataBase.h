#pragma once
// The saved record of the player: money, level, keys, switches. Every getter returns the
// cached field; every setter stores the field and writes the same value to its key at once
// (booleans as 1 or 0).
#include <string_view>

namespace MiniGameSystem::GameData {

class GameDataBase {
 public:
  static constexpr std::string_view LEVELKEY = "__FISHLEVELSAVEKEY__";
  static constexpr std::string_view SCOREKEY = "__SCORESAVEKEY__";
  static constexpr std::string_view SECONDARYSCOREKEY = "__SECONDARYSCOREKEY__";
  static constexpr std::string_view VIBRATIONKEY = "__VIBRATIONKEY__";
  static constexpr std::string_view SOUNDKEY = "__SOUNDKEY";
  static constexpr std::string_view REWARDEDKEYKEY = "__REWARDEDKEYKEY__";
  static constexpr std::string_view REWARDEDSPINKEY = "__REWARDEDSPINKEY";

  virtual ~GameDataBase() = default;

  // Reads the seven keys. A negative stored level counts as 0; a switch is on unless it holds 0.
  virtual void LoadFromStorage();
  virtual void LevelSessionStarted() {}
  virtual void LevelSessionRestarted() {}
  virtual void LevelSessionFinished() {}

  virtual int CurrentLevel() const { return _currentLevel; }
  virtual void SetCurrentLevel(int value);
  virtual int RewardedSpinCount() const { return _rewardedSpinCount; }
  virtual void SetRewardedSpinCount(int value);
  virtual int Score() const { return _score; }
  virtual void SetScore(int value);
  virtual int SecondaryScore() const { return _secondaryScore; }
  virtual void SetSecondaryScore(int value);
  virtual bool Vibration() const { return _vibration; }
  virtual void SetVibration(bool value);
  virtual bool Sound() const { return _soundSystemEnabled; }
  virtual void SetSound(bool value);
  virtual int CurrentKeyCount() const { return _currentKeyCount; }
  virtual void SetCurrentKeyCount(int value);

  // Writes the primary-money key without touching any record.
  static void SetScoreImmediate(int score);

 private:
  int _score = 0;
  int _secondaryScore = 0;
  int _currentLevel = 0;
  int _currentKeyCount = 0;
  bool _vibration = true;
  int _rewardedSpinCount = 0;
  bool _soundSystemEnabled = true;
};

}  // namespace MiniGameSystem::GameData
