#pragma once
// The level chain: its static level-session events, the read-only view of the running level
// (Session) and whether its initialisation has completed. The chain's loading and ordering
// fill in this class; these members are what the rest of the game reads and hears.
#include <optional>

#include "game/framework/gamedata/FeedbackType.h"
#include "game/framework/gamedata/LevelIDs.h"
#include "game/framework/managers/LevelEndParameters.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGameSystem::Managers {

class LevelManager : public engine::Behaviour {
 public:
  // A view of the running level: each property reads the current session when read. Before the
  // first level has loaded it has no value, and the properties answer level 0 and Aa.
  class SessionData {
   public:
    bool HasValue() const { return _currentSession.has_value(); }
    int CurrentLevelIndex() const { return _currentSession ? _currentSession->CurrentLevelIndex : 0; }
    GameData::LevelIDs CurrentLevelID() const {
      return _currentSession ? _currentSession->CurrentLevelId : GameData::LevelIDs::Aa;
    }
  };

  static const SessionData Session;

  // LevelManager.Initialize has completed.
  static bool IsInitialized() { return _isInitialized; }

  // Level-session events; listeners run in subscription order.
  static inline engine::Event<bool> LevelDataLoaded;  // restarted
  static inline engine::Event<> LevelSessionStarted;
  static inline engine::Event<const LevelEndParameters&> LevelSessionCompleted;
  static inline engine::Event<> LevelRestarted;
  static inline engine::Event<int, const GameData::FeedbackTypeList&> Scored;
  static inline engine::Event<int, const GameData::FeedbackTypeList&> SecondaryScored;
  static inline engine::Event<int, const GameData::FeedbackTypeList&> NonMiniGameRelatedScoreUpdated;
  static inline engine::Event<int, const GameData::FeedbackTypeList&> NonMiniGameRelatedSecondaryScoreUpdated;

 protected:
  // The data of the running level, replaced at every load.
  struct CurrentSessionData {
    int CurrentLevelIndex = 0;
    GameData::LevelIDs CurrentLevelId = GameData::LevelIDs::Aa;
  };
  static inline std::optional<CurrentSessionData> _currentSession;
  static inline bool _isInitialized = false;
};

inline const LevelManager::SessionData LevelManager::Session{};

}  // namespace MiniGameSystem::Managers
