#pragma once
// Payload types of the analytics router's bus events.
#include <string>

#include "sdk/core/bus/EventPayloads.h"

namespace com::quillop::sdk {

// "InternalAnalytic_EventOccuredForAllPlatforms" and
// "InternalAnalytic_EventOccuredForPlatform_<platform>": one routed event, numbered and
// with its options applied.
struct RoutedAnalyticEvent {
  std::string eventName;
  SdkDictionary parameters;  // an object
};

// "InternalAnalytic_UserPropertyUpdated": the property the app platform was given.
struct UserPropertyUpdate {
  std::string name;
  std::string value;
};

}  // namespace com::quillop::sdk
