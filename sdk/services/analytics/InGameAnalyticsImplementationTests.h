#pragma once
// The in-house checks that the game implements the three progress operations it hands to
// InGameAnalyticsProvider. Each marker invokes its operation without arguments and judges
// the result.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/bus/EventPayloads.h"
#include "sdk/core/customtests/CustomTestAttributes.h"

namespace com::quillop::sdk::InGameAnalyticsImplementationTests {

using CustomTestMethodAttribute = com::Quillop::CustomTests::Runtime::CustomTestMethodAttribute;
using MethodDescription = com::Quillop::CustomTests::Runtime::MethodDescription;

// Passes for an index of 0 or more.
class LevelIndexGettingTest : public CustomTestMethodAttribute {
 public:
  LevelIndexGettingTest(std::string testName, std::function<int()> method)
      : CustomTestMethodAttribute(std::move(testName)), _method(std::move(method)) {}
  bool TestImplementation(const MethodDescription& method, std::string& message) override;

 private:
  std::function<int()> _method;
};

// Passes for a text that is not empty.
class LevelTagGettingTest : public CustomTestMethodAttribute {
 public:
  LevelTagGettingTest(std::string testName, std::function<std::string()> method)
      : CustomTestMethodAttribute(std::move(testName)), _method(std::move(method)) {}
  bool TestImplementation(const MethodDescription& method, std::string& message) override;

 private:
  std::function<std::string()> _method;
};

// Passes when a dictionary is given.
class AdditionalAnalyticsGettingTest : public CustomTestMethodAttribute {
 public:
  AdditionalAnalyticsGettingTest(std::string testName, std::function<SdkDictionary()> method)
      : CustomTestMethodAttribute(std::move(testName)), _method(std::move(method)) {}
  bool TestImplementation(const MethodDescription& method, std::string& message) override;

 private:
  std::function<SdkDictionary()> _method;
};

// The three markers on the operations the game handed over.
std::vector<std::unique_ptr<CustomTestMethodAttribute>> CreateMarkers(std::function<int()> levelIndex,
                                                                      std::function<std::string()> levelTag,
                                                                      std::function<SdkDictionary()> additional);

}  // namespace com::quillop::sdk::InGameAnalyticsImplementationTests
