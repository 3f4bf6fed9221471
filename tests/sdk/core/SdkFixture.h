#pragma once
// A fresh engine with the SDK foundation started through its bootstrap stages (or not, for
// tests of what happens before start-up), and a new run on the same data folder.
#include "platform/engine/Bootstrap.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/SdkCoreBootstrap.h"
#include "tests/support/EngineFixture.h"

namespace sdktest {

class SdkFixture : public testsupport::EngineFixture {
 protected:
  // Set before SetUp runs to leave the bootstrap to the test.
  bool runBootstrap = true;

  void SetUp() override {
    com::quillop::sdk::SdkCoreBootstrap::ResetForTests();
    EngineFixture::SetUp();
    if (runBootstrap) RunBootstrap();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    com::quillop::sdk::SdkCoreBootstrap::ResetForTests();
  }
  void RunBootstrap() {
    engine::Bootstrap bootstrap;
    com::quillop::sdk::SdkCoreBootstrap::Register(bootstrap);
    bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
  }
  // Ends this run (the store's writers finish) and starts the next on the same data.
  void NewRun() {
    Restart();
    com::quillop::sdk::SdkCoreBootstrap::ResetForTests();
    RunBootstrap();
  }
};

// For tests that start nothing.
class BareSdkFixture : public SdkFixture {
 protected:
  void SetUp() override {
    runBootstrap = false;
    SdkFixture::SetUp();
  }
};

}  // namespace sdktest
