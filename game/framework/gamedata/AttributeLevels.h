#pragma once
// The player's six attribute values: brain, muscle and charisma levels and each one's
// percentage toward its next level. One type, two roles kept apart:
// - the stored record (built with StoredRecord): each field is read from its settings key on first use
//   (and written back), and every setter writes its key at once;
// - a plain value (the constructors): six numbers that never touch the store, as a mini-game's
//   increments (zeros mean no increase) or a popup's fallback increments.
// Copying the stored record gives a plain value holding its current numbers, so a copy never
// writes or aliases the record.
#include <optional>
#include <string_view>

namespace MiniGameSystem::GameData {

class AttributeLevels {
 public:
  static constexpr std::string_view BRAINLEVELKEY = "__BRAINLEVEL__";
  static constexpr std::string_view MUSCLELEVELKEY = "__MUSCLELEVELKEY__";
  static constexpr std::string_view CHARISMALEVELKEY = "__CHARISMALEVELKEY__";
  static constexpr std::string_view BRAINPERCENTAGEKEY = "__BRAINPERCENTAGE__";
  static constexpr std::string_view MUSCLEPERCENTAGEKEY = "__MUSCLEPERCENTAGEKEY__";
  static constexpr std::string_view CHARISMAPERCENTAGEKEY = "__CHARISMAPERCENTAGEKEY__";

  struct StoredRecordTag {
    explicit StoredRecordTag() = default;
  };
  static constexpr StoredRecordTag StoredRecord{};

  // A plain value of zeros.
  AttributeLevels() = default;
  // A plain value: brain, muscle and charisma levels, then the three percentages.
  AttributeLevels(int brainLevel, int muscleLevel, int charismaLevel, int brainPercentage, int musclePercentage,
                  int charismaPercentage);
  // The stored record of the player, nothing read yet: AttributeLevels record(AttributeLevels::StoredRecord).
  explicit AttributeLevels(StoredRecordTag);

  // A plain value holding the other's current numbers.
  AttributeLevels(const AttributeLevels& other);
  // Into a plain value: the other's numbers; into the stored record: each number stored.
  AttributeLevels& operator=(const AttributeLevels& other);

  bool IsStoredRecord() const { return _isStoredRecord; }

  int BrainLevel() const { return Get(Field::BrainLevel); }
  int MuscleLevel() const { return Get(Field::MuscleLevel); }
  int CharismaLevel() const { return Get(Field::CharismaLevel); }
  int BrainPercentage() const { return Get(Field::BrainPercentage); }
  int MusclePercentage() const { return Get(Field::MusclePercentage); }
  int CharismaPercentage() const { return Get(Field::CharismaPercentage); }
  void SetBrainLevel(int value) { Set(Field::BrainLevel, value); }
  void SetMuscleLevel(int value) { Set(Field::MuscleLevel, value); }
  void SetCharismaLevel(int value) { Set(Field::CharismaLevel, value); }
  void SetBrainPercentage(int value) { Set(Field::BrainPercentage, value); }
  void SetMusclePercentage(int value) { Set(Field::MusclePercentage, value); }
  void SetCharismaPercentage(int value) { Set(Field::CharismaPercentage, value); }

  // Adds the increments' percentages; a percentage reaching 100 raises its level by one (one
  // level at most per addition) and keeps the remainder modulo 100. The increments' levels
  // are not added.
  void AddAttributesLevel(const AttributeLevels& increments);

 private:
  enum class Field { BrainLevel, MuscleLevel, CharismaLevel, BrainPercentage, MusclePercentage, CharismaPercentage };
  static constexpr int FieldCount = 6;
  static std::string_view KeyOf(Field field);

  int Get(Field field) const;
  void Set(Field field, int value);

  bool _isStoredRecord = false;
  // For the stored record, an empty entry is a field not read yet.
  mutable std::optional<int> _fields[FieldCount] = {0, 0, 0, 0, 0, 0};
};

}  // namespace MiniGameSystem::GameData
