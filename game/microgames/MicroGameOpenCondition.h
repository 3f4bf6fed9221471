#pragma once
// The open rules of the micro-game kinds: whether a kind may open now, whether it stays open
// while the mini-game is played, whether it is shown over the mini-game (2D) or instead of it
// (3D), and whether it closes only after the mini-game's finish delay. One rule per kind, in
// kind order, in MicroGameConditionWrapper::OpenConditions; the host's authored rows name a
// kind and take its rule from there.
#include <array>
#include <memory>
#include <string>

#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/microgames/MicroGameTypes.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class MicroGameOpenCondition {
 public:
  virtual ~MicroGameOpenCondition() = default;

  bool CheckMicrogameCanBeOpened(GameData::MiniGameTypes miniGameType, bool restarted, const std::string& gameType,
                                 bool miniGameHasRewardedObjects, int rewardedObjectPrize) const {
    return _CheckMicrogameCanBeOpened(miniGameType, restarted, gameType, miniGameHasRewardedObjects, rewardedObjectPrize);
  }
  bool CheckMicrogameShouldBeOpenDuringGame(GameData::MiniGameTypes miniGameType, MicroGameTypes microType, bool restarted,
                                            const std::string& gameType, bool miniGameHasRewardedObjects) const {
    return _CheckMicrogameShouldBeOpenDuringGame(miniGameType, microType, restarted, gameType, miniGameHasRewardedObjects);
  }
  virtual bool Is2D() const = 0;
  virtual bool CloseOnMiniGameDelayedFinish() const { return false; }

 protected:
  virtual bool _CheckMicrogameCanBeOpened(GameData::MiniGameTypes miniGameType, bool restarted,
                                          const std::string& gameType, bool miniGameHasRewardedObjects,
                                          int rewardedObjectPrize) const = 0;
  virtual bool _CheckMicrogameShouldBeOpenDuringGame(GameData::MiniGameTypes, MicroGameTypes, bool, const std::string&,
                                                     bool) const {
    return false;
  }
};

// A kind that stays open during play whenever it may open.
class StaysOpenWhileItMayOpenCondition : public MicroGameOpenCondition {
 protected:
  bool _CheckMicrogameShouldBeOpenDuringGame(GameData::MiniGameTypes miniGameType, MicroGameTypes, bool restarted,
                                             const std::string& gameType, bool hasRewarded) const override {
    return _CheckMicrogameCanBeOpened(miniGameType, restarted, gameType, hasRewarded, 0);
  }
};

// Item and gift-box offers for a video: not restarted and the rewarded items valid; 2D.
class RewardedObjectPopupRWOpenCondition : public MicroGameOpenCondition {
 public:
  bool Is2D() const override { return true; }

 protected:
  bool _CheckMicrogameCanBeOpened(GameData::MiniGameTypes, bool restarted, const std::string&, bool hasRewarded,
                                  int) const override {
    return !restarted && hasRewarded;
  }
};

// Item offers for money: as for a video, and the player holds the price; 2D.
class RewardedObjectPopupMoneyOpenCondition : public MicroGameOpenCondition {
 public:
  bool Is2D() const override { return true; }

 protected:
  bool _CheckMicrogameCanBeOpened(GameData::MiniGameTypes, bool restarted, const std::string&, bool hasRewarded,
                                  int prize) const override;
};

// The wheel: not restarted; 3D.
class WheelOfFortuneOpenCondition : public MicroGameOpenCondition {
 public:
  bool Is2D() const override { return false; }

 protected:
  bool _CheckMicrogameCanBeOpened(GameData::MiniGameTypes, bool restarted, const std::string&, bool, int) const override {
    return !restarted;
  }
};

// The toolset: at least three rewarded items and a game code with a toolset; stays open; 2D.
class ToolsetOpenCondition : public StaysOpenWhileItMayOpenCondition {
 public:
  bool Is2D() const override { return true; }

 protected:
  bool _CheckMicrogameCanBeOpened(GameData::MiniGameTypes miniGameType, bool, const std::string& gameType, bool,
                                  int) const override;
};

// The chest room: a game code with key bubbles; 3D.
class ChestroomOpenCondition : public MicroGameOpenCondition {
 public:
  bool Is2D() const override { return false; }

 protected:
  bool _CheckMicrogameCanBeOpened(GameData::MiniGameTypes, bool, const std::string& gameType, bool, int) const override;
};

// The key collection: a game code with key bubbles and no key won this level; stays open; 2D.
class ChestroomKeySystemOpenCondition : public StaysOpenWhileItMayOpenCondition {
 public:
  bool Is2D() const override { return true; }

 protected:
  bool _CheckMicrogameCanBeOpened(GameData::MiniGameTypes, bool, const std::string& gameType, bool, int) const override;
};

// The progression bar: a progression cycle other than 0, and not below -1; stays open; 2D.
class ProgressOpenCondition : public StaysOpenWhileItMayOpenCondition {
 public:
  bool Is2D() const override { return true; }

 protected:
  bool _CheckMicrogameCanBeOpened(GameData::MiniGameTypes, bool, const std::string&, bool, int) const override;
};

// The character item for a video: not restarted and an unlock-order entry at the next index; 2D.
class CustomizableCharacterPopupRWOpenCondition : public MicroGameOpenCondition {
 public:
  bool Is2D() const override { return true; }

 protected:
  bool _CheckMicrogameCanBeOpened(GameData::MiniGameTypes, bool restarted, const std::string&, bool, int) const override;
};

// The character item for money: as for a video, and the player holds the price; 2D.
class CustomizableCharacterPopupMoneyOpenCondition : public MicroGameOpenCondition {
 public:
  bool Is2D() const override { return true; }

 protected:
  bool _CheckMicrogameCanBeOpened(GameData::MiniGameTypes, bool restarted, const std::string&, bool, int prize) const override;
};

// An authored row of the host's rule list.
struct MicroGameConditionWrapper {
  // One rule per kind, indexed by kind; kinds that share a rule class have their own instance.
  static const std::array<std::unique_ptr<MicroGameOpenCondition>, MicroGameTypesCount>& OpenConditions();

  MicroGameConditionWrapper() = default;
  explicit MicroGameConditionWrapper(MicroGames::MicroGameTypes type) : MicroGameTypes(type) {}

  MicroGames::MicroGameTypes MicroGameTypes = MicroGames::MicroGameTypes::RewardedObjectPopupCharacterRW;

  const MicroGameOpenCondition* CanBeOpenedCondition() const {
    if (!_canBeOpenedCondition) {
      const int index = static_cast<int>(MicroGameTypes);
      if (index >= 0 && index < MicroGameTypesCount) _canBeOpenedCondition = OpenConditions()[index].get();
    }
    return _canBeOpenedCondition;
  }

 private:
  mutable const MicroGameOpenCondition* _canBeOpenedCondition = nullptr;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
