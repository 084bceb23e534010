#include "program.h"

#include <SDL.h>

#include <filesystem>

#include "asset_roots.h"
#include "frame_loop.h"
#include "modules.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sdl/data_dir.h"
#include "platform/sdl/video_module.h"
#include "platform/store.h"

namespace fs = std::filesystem;

namespace {

// After everything else, whatever SDL still holds is let go.
struct SdlShutdown {
  ~SdlShutdown() { SDL_Quit(); }
};

// The splash first, unless a level is to be entered straight away.
const char* startScene(const Options& o) { return o.level ? "HomeScene" : "SplashScene"; }

}  // namespace

int runProgram(const Options& o, const char* argv0) {
  fs::path dataDir = o.dataDir.empty() ? eng::defaultDataDir() : fs::path(o.dataDir);
  fs::create_directories(dataDir);
  eng::Log log(o.logFile.empty() ? dataDir / eng::Log::defaultFileName : fs::path(o.logFile));
  eng::EngineSettings settings;
  settings.assetRoots = assetRoots(argv0);
  if (o.seed) settings.seed = *o.seed;
  log.line("Slingfall " SLINGFALL_VERSION);
  log.line("data folder: " + dataDir.string());
  log.line("asset folder: " + settings.assetRoots.front().string());

  SdlShutdown sdl;
  eng::Engine engine(settings, log);
  engine.setStore(std::make_unique<eng::Store>(dataDir / "progress.db", log));
  registerAllComponents(engine.classes());
  try {
    HostModules modules = installModules(engine, o);
    engine.scenes().loadNow(o.scene.empty() ? startScene(o) : o.scene);
    return FrameLoop(engine, modules, o, dataDir / "screenshots").run();
  } catch (const std::exception& e) {
    // Bad data, no display, or scene content the game cannot run with: said plainly, not a crash.
    log.line(std::string("error: ") + e.what());
    return 1;
  }
}
