/*
 * Builds a failure record from its kind and ad format; both texts stay "Undefined".
 */
#include "sdk/services/ads/QuillopAdError.h"

namespace com::quillop::sdk {

QuillopAdError::QuillopAdError(QuillopAdType type, QuillopAdErrorType errorType)
    : AdErrorType(errorType), AdInfo(QuillopAdInfo::New(type)) {}

}  // namespace com::quillop::sdk
