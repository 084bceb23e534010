#include "program.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "frame_loop.h"
#include "game_setup.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/notice.h"
#include "platform/sdl/asset_roots.h"
#include "platform/sdl/data_dir.h"
#include "platform/sdl/sdl_shutdown.h"
#include "platform/store.h"

namespace fs = std::filesystem;

namespace {

// While the engine lasts, a store that cannot save says so on screen.
class StoreNotices {
 public:
  StoreNotices(eng::Store& store, eng::Engine& engine) : store_(store) {
    store.tellPlayerWith([&engine](const std::string& message) {
      engine.service<eng::Notice>().post(message, engine.time().unscaledTime());
    });
  }
  ~StoreNotices() { store_.tellPlayerWith({}); }
  StoreNotices(const StoreNotices&) = delete;
  StoreNotices& operator=(const StoreNotices&) = delete;

 private:
  eng::Store& store_;
};

// The splash first, unless a level is to be entered straight away.
const char* startScene(const Options& o) { return o.level ? "HomeScene" : "SplashScene"; }

}  // namespace

int runProgram(const Options& o, const char* argv0) {
  fs::path dataDir = o.dataDir.empty() ? eng::defaultDataDir() : fs::path(o.dataDir);
  std::error_code made;
  fs::create_directories(dataDir, made);
  if (made || !fs::is_directory(dataDir)) {
    // No log yet: standard error is the only place to say it.
    eng::Log(eng::Log::Echo::toStderr)
        .line("error: the data folder " + dataDir.string() + " cannot be made (" +
              (made ? made.message() : std::string("a file stands there")) + ")");
    return 1;
  }
  std::optional<eng::Log> logFile;
  try {
    logFile.emplace(o.logFile.empty() ? dataDir / eng::Log::defaultFileName : fs::path(o.logFile));
  } catch (const eng::LogPathError& e) {
    eng::Log(eng::Log::Echo::toStderr).line(std::string("error: ") + e.what());
    return 1;
  }
  eng::Log& log = *logFile;
  eng::EngineSettings settings;
  settings.assetRoots = eng::assetRoots(argv0);
  if (o.seed) settings.seed = *o.seed;
  log.line("Slingfall " SLINGFALL_VERSION);
  log.line("data folder: " + dataDir.string());
  log.line("asset folder: " + settings.assetRoots.front().string());

  eng::SdlShutdown sdl;
  eng::Store store(dataDir / "progress.db", log);
  eng::Engine engine(settings, log);
  engine.setStore(store);
  const StoreNotices notices(store, engine);
  try {
    eng::VideoSettings video;
    video.width = o.windowWidth;
    video.height = o.windowHeight;
    video.fullscreen = o.fullscreen;
    video.offscreen = o.headless;
    video.drawEveryFrame = !o.headless;
    const GameModules modules = setUpGame(engine, {.sound = !o.headless || o.sound, .video = video});
    engine.scenes().loadNow(o.scene.empty() ? startScene(o) : o.scene);
    return FrameLoop(engine, modules, o, dataDir / "screenshots").run();
  } catch (const std::exception& e) {
    // Bad data, no display, or scene content the game cannot run with: said plainly, not a crash.
    log.line(std::string("error: ") + e.what());
    return 1;
  }
}
