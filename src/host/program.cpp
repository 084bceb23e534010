#include "host/program.h"

#include <string>
#include <system_error>

#include "host/frame_loop.h"
#include "host/game_setup.h"
#include "platform/engine.h"
#include "platform/frames.h"
#include "platform/log.h"
#include "platform/notice.h"
#include "platform/saved_files.h"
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

eng::VideoSettings videoSettings(const Options& o) {
  eng::VideoSettings video;
  video.width = o.windowWidth;
  video.height = o.windowHeight;
  video.fullscreen = o.fullscreen;
  video.offscreen = o.headless;
  video.drawEveryFrame = !o.headless;
  return video;
}

}  // namespace

struct Program::Running {
  Running(eng::Log& log, const fs::path& dataDir, const eng::EngineSettings& settings)
      : store(dataDir / "progress.db", log, eng::keepSavedFiles), engine(settings, log) {
    engine.setStore(store);
  }

  eng::SdlShutdown sdl;  // first made, last gone
  eng::Store store;
  eng::Engine engine;
  StoreNotices notices{store, engine};
  std::optional<GameModules> modules;
  std::optional<FrameLoop> loop;
};

Program::Program(Options options, const char* argv0) : options_(std::move(options)) {
  if (!start(argv0)) status_ = 1;
}

Program::~Program() = default;

bool Program::start(const char* argv0) {
  const Options& o = options_;
  fs::path dataDir = o.dataDir.empty() ? eng::defaultDataDir() : fs::path(o.dataDir);
  std::error_code made;
  fs::create_directories(dataDir, made);
  if (made || !fs::is_directory(dataDir)) {
    // No log yet: standard error is the only place to say it.
    eng::Log(eng::Log::Echo::toStderr)
        .line("error: the data folder " + dataDir.string() + " cannot be made (" +
              (made ? made.message() : std::string("a file stands there")) + ")");
    return false;
  }
  try {
    log_.emplace(o.logFile.empty() ? dataDir / eng::Log::defaultFileName : fs::path(o.logFile));
  } catch (const eng::LogPathError& e) {
    eng::Log(eng::Log::Echo::toStderr).line(std::string("error: ") + e.what());
    return false;
  }
  eng::EngineSettings settings;
  settings.assetRoots = eng::assetRoots(argv0);
  if (o.seed) settings.seed = *o.seed;
  log_->line("Slingfall " SLINGFALL_VERSION);
  log_->line("data folder: " + dataDir.string());
  log_->line("asset folder: " + settings.assetRoots.front().string());
  running_ = std::make_unique<Running>(*log_, dataDir, settings);
  return guarded([&] {
    Running& r = *running_;
    r.modules.emplace(setUpGame(r.engine, {.sound = !o.headless || o.sound, .video = videoSettings(o)}));
    r.engine.scenes().loadNow(o.scene.empty() ? startScene(o) : o.scene);
    r.loop.emplace(r.engine, *r.modules, o, dataDir / "screenshots");
  });
}

template <class Step>
bool Program::guarded(Step step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    // Bad data, no display, or scene content the game cannot run with: said plainly, not a crash.
    log_->line(std::string("error: ") + e.what());
    return false;
  }
}

bool Program::frame() {
  if (status_) return false;
  bool more = false;
  int status = 1;
  if (guarded([&] {
        more = running_->loop->step();
        if (!more) status = running_->loop->finish();
      }) &&
      more)
    return true;
  status_ = status;
  return false;
}

int Program::finish() { return status_.value_or(1); }

int runProgram(const Options& options, const char* argv0) {
  auto program = std::make_shared<Program>(options, argv0);
  return eng::runFrames([program] { return program->frame(); }, [program] { return program->finish(); });
}
