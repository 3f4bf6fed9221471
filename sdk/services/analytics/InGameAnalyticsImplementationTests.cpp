/*
 * Checks that the game supplied working progress operations. Each marker runs its operation
 * through Invoke, which turns a missing or throwing one into the value that the marker rejects,
 * and Judge then writes the verdict text. CreateMarkers builds the three markers and hands their
 * ownership to the caller.
 */
#include "sdk/services/analytics/InGameAnalyticsImplementationTests.h"

namespace com::quillop::sdk::InGameAnalyticsImplementationTests {
namespace {

// The operation's result, or the failure value when it is missing or throws.
template <class R>
R Invoke(const std::function<R()>& method, R failure) {
  // Calling an empty std::function would throw, so a missing operation is answered before the
  // call.
  if (!method) return failure;
  try {
    return method();
  } catch (...) {
    return failure;
  }
}

bool Judge(bool passed, std::string& message, const char* failure) {
  message = passed ? "Implemented" : failure;
  return passed;
}

}  // namespace

bool LevelIndexGettingTest::TestImplementation(const MethodDescription&, std::string& message) {
  // The failure value -1 lies just below the accepted range: index 0 passes, while a missing or
  // throwing operation fails.
  return Judge(Invoke(_method, -1) >= 0, message, "Returned -1 (Not Implemented)!");
}

bool LevelTagGettingTest::TestImplementation(const MethodDescription&, std::string& message) {
  return Judge(!Invoke(_method, std::string()).empty(), message, "Returned \"\" (Not Implemented)!");
}

bool AdditionalAnalyticsGettingTest::TestImplementation(const MethodDescription&, std::string& message) {
  // A default SdkDictionary is null and serves as the failure value; an empty object is not null
  // and passes.
  return Judge(!Invoke(_method, SdkDictionary()).is_null(), message, "Returned null (Not Implemented)!");
}

std::vector<std::unique_ptr<CustomTestMethodAttribute>> CreateMarkers(std::function<int()> levelIndex,
                                                                      std::function<std::string()> levelTag,
                                                                      std::function<SdkDictionary()> additional) {
  std::vector<std::unique_ptr<CustomTestMethodAttribute>> markers;
  markers.push_back(std::make_unique<LevelIndexGettingTest>("Level Index Getting", std::move(levelIndex)));
  markers.push_back(std::make_unique<LevelTagGettingTest>("Level Tag Getting", std::move(levelTag)));
  markers.push_back(
      std::make_unique<AdditionalAnalyticsGettingTest>("Additional Analytics Getting", std::move(additional)));
  return markers;
}

}  // namespace com::quillop::sdk::InGameAnalyticsImplementationTests
