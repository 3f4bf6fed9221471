#pragma once
// A fresh engine and fresh stand-ins for each test, with the events file's lines at hand.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/StandInSetup.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace standins_test {

class StandInFixture : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    platform::services::StandInSetup::ResetAll();
  }
  void TearDown() override {
    platform::services::StandInSetup::ResetAll();
    EngineFixture::TearDown();
  }

  std::filesystem::path EventsPath() const { return DataFolder() / platform::services::StandInSetup::kEventsFile; }

  // Every line of the events file, parsed.
  std::vector<nlohmann::json> EventLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(EventsPath());
    std::string line;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
};

}  // namespace standins_test
