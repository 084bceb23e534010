// The program: parse the options, set up the engine and run the loop.
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "game_registry.h"
#include "options.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sdl/data_dir.h"

namespace fs = std::filesystem;

namespace {

// An installed program finds its assets beside it; a build uses the source tree's.
std::vector<fs::path> assetRoots(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::canonical(fs::path(argv0), ec);
  fs::path installed = exe.parent_path().parent_path() / "share" / "slingfall" / "assets";
  if (!ec && fs::is_directory(installed, ec)) return {installed};
  return {SLINGFALL_ASSET_DIR, SLINGFALL_GENERATED_DIR};
}

int run(const Options& o, const char* argv0) {
  fs::path dataDir = o.dataDir.empty() ? eng::defaultDataDir() : fs::path(o.dataDir);
  fs::create_directories(dataDir);
  eng::Log log(o.logFile.empty() ? dataDir / eng::Log::defaultFileName : fs::path(o.logFile));
  eng::EngineSettings settings;
  settings.assetRoots = assetRoots(argv0);
  if (o.seed) settings.seed = *o.seed;
  log.line("Slingfall " SLINGFALL_VERSION);
  log.line("data folder: " + dataDir.string());
  log.line("asset folder: " + settings.assetRoots.front().string());

  eng::Engine engine(settings, log);
  registerGameComponents(engine.classes());
  try {
    engine.scenes().loadNow(o.scene.empty() ? "Playground" : o.scene);
    const float dt = o.dt.value_or(engine.time().fixedDeltaTime());
    for (long f = 0; !o.frames || f < *o.frames; ++f) engine.frame(dt);
  } catch (const eng::LoadError& e) {
    log.line(std::string("error: ") + e.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  try {
    o = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& e) {
    std::cerr << "slingfall: " << e.what() << "\nTry 'slingfall --help'.\n";
    return 2;
  }
  if (o.help) {
    std::cout << usageText();
    return 0;
  }
  if (o.version) {
    std::cout << "slingfall " SLINGFALL_VERSION "\n";
    return 0;
  }
  return run(o, argv[0]);
}
