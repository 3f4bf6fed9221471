#pragma once
// The whole game in one process, as the app runs it: the vendor stand-ins configured on the
// test's data folder, the start-up stages' registrations, the real scene. Errors the game logs
// by design, and those a test allows, pass; any other error fails the test at its end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/scene/GameScene.h"
#include "tests/support/EngineFixture.h"

namespace gamebench {

class WholeGameFixture : public testsupport::EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the operator's remote configuration into the data folder (before StartScene).
  void WriteRemoteConfig(const nlohmann::json& values);
  // The start order and the scene: the stages up to the scene load, the scene, the rest.
  void StartScene();
  // Frames until the condition holds; false after the limit (unscaled seconds).
  bool AdvanceUntil(const std::function<bool()>& condition, double limitSeconds);
  // Lets errors containing the text pass the end-of-test check.
  void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }
  // The logged errors that are neither by design nor allowed.
  std::vector<std::string> UnexpectedErrors() const;

  std::unique_ptr<MiniGameSystem::Scene::GameScene> scene;

 private:
  std::vector<std::string> _allowedErrors;
};

}  // namespace gamebench
