/*
 * Turns the ad format and failure enums into their enumerator names as static text.
 */
#include "sdk/services/ads/QuillopAdType.h"

namespace com::quillop::sdk {

const char* ToString(QuillopAdType type) {
  switch (type) {
    case QuillopAdType::BANNER: return "BANNER";
    case QuillopAdType::REWARDED: return "REWARDED";
    case QuillopAdType::INTERSTITIAL: return "INTERSTITIAL";
  }
  // Reached only by a value outside the enumerators, such as a cast 3, which gives empty text.
  return "";
}

const char* ToString(QuillopAdErrorType type) {
  switch (type) {
    case QuillopAdErrorType::Custom: return "Custom";
    case QuillopAdErrorType::NoFill: return "NoFill";
    case QuillopAdErrorType::NoConnection: return "NoConnection";
  }
  return "";
}

}  // namespace com::quillop::sdk
