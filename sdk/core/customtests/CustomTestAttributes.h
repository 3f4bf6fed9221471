#pragma once
// Markers of the SDK's in-house implementation tests. A marked class declares a
// CustomTestClassAttribute member type; a method test derives from CustomTestMethodAttribute
// and checks the method that its description names.
#include <string>
#include <utility>

namespace com::Quillop::CustomTests::Runtime {

struct CustomTestClassAttribute {};

// What a method test is told about the method it checks.
struct MethodDescription {
  std::string declaringType;
  std::string name;
};

class CustomTestMethodAttribute {
 public:
  explicit CustomTestMethodAttribute(std::string testName) : TestName(std::move(testName)) {}
  virtual ~CustomTestMethodAttribute() = default;
  // True when the check passed; message describes the result.
  virtual bool TestImplementation(const MethodDescription& method, std::string& message) = 0;

  const std::string TestName;
};

}  // namespace com::Quillop::CustomTests::Runtime
