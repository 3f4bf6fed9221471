#pragma once
// Format and failure kinds of the SDK's advertisement records.

namespace com::quillop::sdk {

enum class QuillopAdType : int { BANNER = 0, REWARDED = 1, INTERSTITIAL = 2 };

enum class QuillopAdErrorType : int { Custom = 0, NoFill = 1, NoConnection = 2 };

const char* ToString(QuillopAdType type);        // "BANNER", "REWARDED", "INTERSTITIAL"
const char* ToString(QuillopAdErrorType type);   // "Custom", "NoFill", "NoConnection"

}  // namespace com::quillop::sdk
