/*
 * Builds the text that identifies a user to the mediation. CurrentParts gathers the time, device
 * facts and a random number; Build mixes them and depends on nothing but its argument, so equal
 * parts give an equal id. The clock and the random number differ between calls, so a caller that
 * needs a lasting id has to store the result.
 */
#include "sdk/services/mediation/MediationUserId.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "sdk/core/utilities/InvariantNumbers.h"
#include "sdk/core/utilities/StringUtilities.h"

namespace com::quillop::sdk::mediation {
namespace {

using utilities::StringUtilities;

// 100-nanosecond ticks from 0001-01-01 to 1970-01-01, and the kind bits of a UTC date.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr std::int64_t kUtcKind = 0x4000000000000000LL;

// One second after the 1970 epoch is 10000000 ticks, which gives 621355968010000000 before the
// kind bit. The ticks stay below that bit, so the OR changes none of them.
std::int64_t UtcBinaryNow() {
  auto now = engine::Engine::Exists() ? engine::Time::UtcNow() : std::chrono::system_clock::now();
  auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
  return (ticks + kUnixEpochTicks) | kUtcKind;
}

std::string MachineName() {
  // The zeroed last byte is kept back from gethostname, which need not terminate a name it cuts
  // off.
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

}  // namespace

UserIdParts MediationUserId::CurrentParts() {
  UserIdParts parts;
  parts.utcBinary = UtcBinaryNow();
  // getenv gives null for an unset variable, and a string must not be assigned from null.
  if (const char* user = std::getenv("USER")) parts.userName = user;
  parts.appIdentifier = AppIdentifier;
  auto sinceBoot = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  // The mask keeps 31 bits, so the count is never negative and starts again at 0 after 2147483648
  // ms, about 24.8 days.
  parts.tickCount = utilities::InvariantNumbers::ToString(static_cast<std::int64_t>(static_cast<std::int32_t>(
      sinceBoot.count() & 0x7fffffff)));
  parts.machineName = MachineName();
  float random = engine::Random::Value();
  if (random >= 1.0f) random = 0.0f;
  parts.random = utilities::InvariantNumbers::ToString(static_cast<double>(random));
  return parts;
}

std::string MediationUserId::Build(const UserIdParts& parts) {
  char digits[80];
  std::snprintf(digits, sizeof digits, "%064lld", static_cast<long long>(parts.utcBinary));
  std::u16string text = StringUtilities::ToUtf16(digits);
  // Each pass works on the result of the one before, so changing this order changes the id.
  for (const std::string* part : {&parts.userName, &parts.appIdentifier, &parts.tickCount, &parts.machineName,
                                  &parts.appIdentifier, &parts.random}) {
    if (part->empty()) continue;
    text = StringUtilities::ScrambleBy(text, StringUtilities::ToUtf16(*part));
  }
  text = StringUtilities::ShrinkWithBlending(text, Length);
  // For example "[" (91) gives 91 % 25 = 16 and becomes "Q"; "_" (95) gives 20 and becomes "u".
  text = StringUtilities::DoForAllCharsInRange(text, u'Z', u'a', [](char16_t c) {
    return static_cast<char16_t>(c <= 93 ? u'A' + c % 25 : u'a' + c % 25);
  });
  return StringUtilities::ToUtf8(text);
}

}  // namespace com::quillop::sdk::mediation
