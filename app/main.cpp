// The verimo app: starts the engine and runs frames. The game scene joins here as it lands.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

int main(int argc, char** argv) {
  CLI::App app{"Verimo 3D, headless"};
  int frames = 600;
  std::string dataDir = "./verimo-data";
  bool realtime = false;
  app.add_option("--frames", frames, "Frames to run");
  app.add_option("--data-dir", dataDir, "Data folder");
  app.add_flag("--realtime", realtime, "Run on the real clock");
  CLI11_PARSE(app, argc, argv);

  engine::EngineOptions options;
  options.dataFolder = dataDir;
  options.clock = realtime ? engine::ClockKind::Real : engine::ClockKind::Simulated;
  auto& eng = engine::Engine::Create(options);
  eng.Frames(frames);
  std::printf("ran %d frames, %.2f s of game time\n", frames, engine::Time::time());
  engine::Engine::Shutdown();
  return 0;
}
