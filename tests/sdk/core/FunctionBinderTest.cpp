// The named-function registry: shapes kept apart, replacement, typed results and failures.
#include <any>
#include <string>

#include "sdk/core/QuillopSDK.h"
#include "tests/sdk/core/SdkFixture.h"

using com::quillop::sdk::FunctionBinder;
using com::quillop::sdk::SDKException;

namespace {

// Tests the registry that maps a name to callables, through which the facade reaches its services.
// One name can hold several callables at once, told apart by argument count and by whether they
// return a value. Run and Get throw when the wanted shape is absent, while SafeRun answers false.
// Argument and result types are checked only at call time, so a mismatch surfaces as an
// SDKException from the call.
class Binder : public sdktest::BareSdkFixture {};

// Eight callables share one key, and none replaces another because their shapes differ.
TEST_F(Binder, EachShapeIsFoundOnlyByCallsOfItsOwnShape) {
  std::string heard;
  FunctionBinder::Bind("K", [&] { heard += "a0;"; });
  FunctionBinder::Bind("K", [&](std::string a) { heard += "a1:" + a + ";"; });
  FunctionBinder::Bind("K", [&](std::string a, int b) { heard += "a2:" + a + std::to_string(b) + ";"; });
  FunctionBinder::Bind("K", [&](int a, int b, int c) { heard += "a3:" + std::to_string(a + b + c) + ";"; });
  FunctionBinder::Bind("K", [] { return 10; });
  FunctionBinder::Bind("K", [](int a) { return a + 1; });
  FunctionBinder::Bind("K", [](int a, int b) { return a * b; });
  FunctionBinder::Bind("K", [](int a, int b, int c) { return a - b - c; });

  FunctionBinder::Run("K");
  // A string literal reaches an action declared with std::string, so callers need not build the
  // string themselves.
  FunctionBinder::Run("K", "x");
  FunctionBinder::Run("K", std::string("y"), 2);
  FunctionBinder::Run("K", 1, 2, 3);
  EXPECT_EQ(heard, "a0;a1:x;a2:y2;a3:6;");
  EXPECT_EQ(FunctionBinder::Get<int>("K"), 10);
  EXPECT_EQ(FunctionBinder::Get<int>("K", 4), 5);
  EXPECT_EQ(FunctionBinder::Get<int>("K", 4, 5), 20);
  // 9 - 2 - 3 is 4 only if the arguments arrive in order; the sums and products above would not
  // notice a swap.
  EXPECT_EQ(FunctionBinder::Get<int>("K", 9, 2, 3), 4);
}

TEST_F(Binder, ALaterBindReplacesTheEarlierOne) {
  std::string heard;
  FunctionBinder::Bind("Show", [&](std::string p) { heard += "first:" + p; });
  FunctionBinder::Bind("Show", [&](std::string p) { heard += "second:" + p; });
  EXPECT_TRUE(FunctionBinder::SafeRun("Show", "X"));
  EXPECT_EQ(heard, "second:X");
}

// The key exists, but only without an argument, so a call with one counts as missing. The
// no-argument action is not used in its place.
TEST_F(Binder, SafeRunReportsFalseForAMissingShapeAndCallsNothing) {
  bool called = false;
  FunctionBinder::Bind("Show", [&] { called = true; });
  EXPECT_FALSE(FunctionBinder::SafeRun("Show", "placement"));
  EXPECT_FALSE(FunctionBinder::SafeRun("Missing"));
  EXPECT_FALSE(called);
  EXPECT_THROW(FunctionBinder::Run("Show", "placement"), SDKException);
  EXPECT_THROW(FunctionBinder::Get<bool>("Missing"), SDKException);
}

// Calling an empty std::function would normally throw std::bad_function_call. Here the call is
// skipped and still reported as found.
TEST_F(Binder, AnEmptyCallableStillCountsAsRegistered) {
  FunctionBinder::Bind("Empty", std::function<void(std::string)>());
  EXPECT_TRUE(FunctionBinder::SafeRun("Empty", "x"));
}

// A false answer does not prove the name is free: actions with arguments and three-argument
// functions are not searched.
TEST_F(Binder, ContainsKeySearchesOnlyTheActionWithoutArgumentAndFunctionsUpToTwo) {
  FunctionBinder::Bind("A1", [](std::string) {});
  FunctionBinder::Bind("A0", [] {});
  FunctionBinder::Bind("F2", [](int, int) { return 1; });
  FunctionBinder::Bind("F3", [](int, int, int) { return 1; });
  EXPECT_FALSE(FunctionBinder::ContainsKey("A1"));
  EXPECT_TRUE(FunctionBinder::ContainsKey("A0"));
  EXPECT_TRUE(FunctionBinder::ContainsKey("F2"));
  EXPECT_FALSE(FunctionBinder::ContainsKey("F3"));
}

// No numeric conversion takes place, so an int is not readable as double. An empty result is a
// failure for bool but reads as an empty text for std::string.
TEST_F(Binder, ValueResultsMustHaveExactlyTheAskedType) {
  FunctionBinder::Bind("Empty", [] { return std::any(); });
  FunctionBinder::Bind("Int", [] { return 3; });
  FunctionBinder::Bind("NoText", [] { return std::any(); });
  EXPECT_THROW(FunctionBinder::Get<bool>("Empty"), SDKException);  // not false
  EXPECT_THROW(FunctionBinder::Get<double>("Int"), SDKException);
  EXPECT_THROW(FunctionBinder::Get<std::string>("Int"), SDKException);
  EXPECT_EQ(FunctionBinder::Get<std::string>("NoText"), "");
}

// Binding and calling both compile, as the registry erases the types; the mismatch is found when
// the call is made.
TEST_F(Binder, AnArgumentOfTheWrongTypeIsAFailureNotACrash) {
  FunctionBinder::Bind("Gap", [](int) {});
  EXPECT_THROW(FunctionBinder::Run("Gap", "thirty"), SDKException);
}

// The exception passes through with its own type, so a false from SafeRun means a missing function
// and not one that failed.
TEST_F(Binder, ErrorsInsideARegisteredFunctionReachTheCaller) {
  FunctionBinder::Bind("Fails", [] { throw std::runtime_error("inner"); });
  EXPECT_THROW(FunctionBinder::SafeRun("Fails"), std::runtime_error);
}

}  // namespace
