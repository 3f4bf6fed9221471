#pragma once
// The persistent mediation user id ("USER_APP_WISE_UID"): 64 characters mixed from the UTC
// time and a few facts of the device. Empty parts are skipped, so the id is built on a
// device that reports no user or machine name.
#include <cstdint>
#include <string>

namespace com::quillop::sdk::mediation {

struct UserIdParts {
  std::int64_t utcBinary = 0;  // the UTC time as its 64-bit serialised date value
  std::string userName;        // the OS user
  std::string appIdentifier;
  std::string tickCount;       // milliseconds since the system started, as text
  std::string machineName;
  std::string random;          // a number in [0, 1) as text
};

class MediationUserId {
 public:
  static constexpr std::size_t Length = 64;
  static constexpr const char* AppIdentifier = "com.quillop.verimo3d";

  static UserIdParts CurrentParts();
  // The time as a zero-padded decimal of 64 digits, scrambled in turn by the user name, the
  // app identifier, the tick count, the machine name, the app identifier and the random
  // number, folded to 64 characters; characters between "Z" and "a" become letters.
  static std::string Build(const UserIdParts& parts);
};

}  // namespace com::quillop::sdk::mediation
