// Shared in-memory values with state listeners, and the per-run session counters.
#include <string>
#include <vector>

#include "sdk/core/data/GlobalData.h"
#include "tests/sdk/core/SdkFixture.h"

using namespace com::quillop::sdk;

namespace {

// Covers a keyed store of shared values whose entries carry a state and notify listeners when it
// changes. Get creates an empty entry if needed, so a listener can be attached before the first
// value is set. Set moves the entry to created and then to updated, and Delete notifies a last
// time and removes it from the store. Session counters are read with a default until they are
// first set.
class SharedValues : public sdktest::BareSdkFixture {
 protected:
  std::vector<std::string> heard;
  GlobalData::Listener Recorder() {
    return GlobalData::Listener(
        [this](GlobalDataObject& o) {
          // Writes state number and value, such as 2:2 for an update to 2, or a dash when the
          // entry holds nothing. The value is read as int, so only int entries suit this recorder.
          heard.push_back(std::to_string(static_cast<int>(o.CurrentState())) + ":" +
                          (o.data().has_value() ? std::to_string(o.GetData<int>()) : "-"));
        },
        this);
  }
};

TEST_F(SharedValues, CreatedThenUpdatedListenersHearTheirState) {
  auto entry = GlobalData::Get("QuillopLT_LevelIndex");
  // Attaching to the empty entry records nothing by itself; the first text comes from the first
  // Set.
  entry->SetListener(Recorder());
  GlobalData::Set("QuillopLT_LevelIndex", 1);
  GlobalData::Set("QuillopLT_LevelIndex", 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"1:1", "2:2"}));
}

TEST_F(SharedValues, GetAloneMakesAnEmptyEntryWhoseValueReadFails) {
  auto entry = GlobalData::Get("K");
  EXPECT_TRUE(GlobalData::Contains("K"));
  EXPECT_EQ(entry->CurrentState(), GlobalDataState::Empty);
  EXPECT_THROW(entry->GetData<int>(), SDKException);
  EXPECT_EQ(entry->GetData<std::string>(), "");
}

TEST_F(SharedValues, AValueReadMustHaveExactlyTheType) {
  GlobalData::Set("QuillopQT_RC_FetchingDuration", 1.5);
  EXPECT_DOUBLE_EQ(GlobalData::Get("QuillopQT_RC_FetchingDuration")->GetData<double>(), 1.5);
  // A stored double is not narrowed to float, so the reader must ask for the type that was set.
  EXPECT_THROW(GlobalData::Get("QuillopQT_RC_FetchingDuration")->GetData<float>(), SDKException);
}

TEST_F(SharedValues, ADeletedEntryLeavesTheStoreAndIgnoresSet) {
  auto old = GlobalData::Set("K", 1);
  old->SetListener(Recorder());
  GlobalData::Delete("K");
  EXPECT_FALSE(GlobalData::Contains("K"));
  EXPECT_EQ(heard, (std::vector<std::string>{"3:1"}));  // the value is cleared after the listeners
  // A handle kept after deletion is dead: setting it neither revives its state nor puts the key
  // back.
  old->Set(5);
  EXPECT_EQ(old->CurrentState(), GlobalDataState::Deleted);
  EXPECT_FALSE(GlobalData::Contains("K"));
  auto fresh = GlobalData::Set("K", 7);
  // Setting the key again builds a new entry, so holders of the old handle must fetch it anew.
  EXPECT_NE(fresh, old);
  EXPECT_EQ(fresh->CurrentState(), GlobalDataState::Created);
  // Deleting a key that was not stored is an error, not a silent no-op.
  EXPECT_THROW(GlobalData::Delete("Never"), SDKException);
}

TEST_F(SharedValues, SessionCountersStartAtTheirDefault) {
  EXPECT_EQ(UserSessionData::GetUserSessionValue("INT_SHOW_COUNT", 0), 0);
  UserSessionData::SetUserSessionValue("INT_SHOW_COUNT", 2);
  UserSessionData::SetUserSessionValue("INT_SHOW_COUNT", 3);
  EXPECT_EQ(UserSessionData::GetUserSessionValue("INT_SHOW_COUNT", 0), 3);
}

}  // namespace
