/*
 * Proves that the SDK core links, by calling one function of it.
 */
#include <gtest/gtest.h>
#include "sdk/core/QuillopSDK.h"
TEST(Build, Links) { com::quillop::sdk::QuillopSDK::IsEventEmitted("x"); }
