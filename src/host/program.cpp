/*
 * Carries one run from the parsed options to the exit status. Construction makes the data folder
 * and the log, then the engine with its store, modules and start scene. After that, frame() steps
 * the loop until it ends or something throws. A set status_ marks the run as over, whether it
 * failed at the start or finished later. runProgram hands both calls to the platform's frame
 * runner.
 */
#include "host/program.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "host/daily_process.h"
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
  // The callback refers to the engine, and the store outlives the engine, so it is replaced by an
  // empty one while the engine still exists.
  ~StoreNotices() { store_.tellPlayerWith({}); }
  StoreNotices(const StoreNotices&) = delete;
  StoreNotices& operator=(const StoreNotices&) = delete;

 private:
  eng::Store& store_;
};

// The splash first, unless a level is to be entered straight away.
const char* startScene(const Options& o) { return o.level || o.daily ? "HomeScene" : "SplashScene"; }

// --daily's level, made before the first frame when it is not kept yet: the
// run then plays the same frames whether it was kept or not.
void makeDailyFirst(eng::Store& store, DailyMaker* maker, const CivilDate& date, eng::Log& log) {
  if (storedDaily(store, date)) return;
  if (!maker) throw std::runtime_error("--daily: this platform cannot make a daily level");
  maker->start(date);
  int told = -1;
  // No loop condition: it is left by the return once the level is made, or by the throw when
  // making it fails. Until then it blocks the start of the game.
  for (DailyMaker::Status s = maker->poll();; s = maker->poll()) {
    if (s.made) {
      storeDaily(store, *s.made);
      return log.line("daily " + date.text() + ": " + s.made->rating);
    }
    if (!s.failed.empty()) throw std::runtime_error("--daily: " + s.failed);
    // Logs once per tenth of a layout rather than at each poll: candidate 2 with share 0.37 gives
    // step 23, told as "layout 3, 37%", and the next line comes at step 24. Starting from -1 lets
    // step 0 be told too.
    if (const int step = s.candidate * 10 + static_cast<int>(s.share * 10); step != told) {
      told = step;
      log.line("daily " + date.text() + ": layout " + std::to_string(s.candidate + 1) + ", " +
               std::to_string(static_cast<int>(s.share * 100)) + "%");
    }
    // Spares the processor between polls.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Width and height apply headless as well, where they set the size of the offscreen frame.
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

// The order of the members matters: they are made from top to bottom and destroyed in reverse. The
// loop and modules go before the engine, the notices let go of the store before the engine ends,
// and the store and daily maker outlast the engine that refers to them.
struct Program::Running {
  Running(eng::Log& log, const fs::path& dataDir, const eng::EngineSettings& settings)
      : store(dataDir / "progress.db", log, eng::keepSavedFiles), engine(settings, log) {
    engine.setStore(store);
  }

  eng::SdlShutdown sdl;  // first made, last gone
  eng::Store store;
  std::unique_ptr<DailyMaker> dailyMaker;  // the engine hears from it while it lasts
  eng::Engine engine;
  StoreNotices notices{store, engine};
  std::optional<GameModules> modules;
  std::optional<FrameLoop> loop;
};

// A failed start sets the status at once, so the first frame() returns false before it touches
// running_, which may still be null.
Program::Program(Options options, const char* argv0) : options_(std::move(options)) {
  if (!start(argv0)) status_ = 1;
}

// Defined here because the unique_ptr can delete Running only where that type is complete.
Program::~Program() = default;

bool Program::start(const char* argv0) {
  const Options& o = options_;
  fs::path dataDir = o.dataDir.empty() ? eng::defaultDataDir() : fs::path(o.dataDir);
  std::error_code made;
  // The error code form reports failure without throwing, and a folder that already exists is no
  // error.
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
    r.dailyMaker = processDailyMaker(thisProgram(argv0));
    // The service gets a plain pointer; ownership stays with Running.
    r.engine.service<DailyMakers>().maker = r.dailyMaker.get();
    if (o.daily) makeDailyFirst(r.store, r.dailyMaker.get(), *o.daily, *log_);
    r.modules.emplace(setUpGame(r.engine, {.sound = !o.headless || o.sound, .video = videoSettings(o)}));
    // A scene named with --scene wins over the one that --level or --daily would choose.
    r.engine.scenes().loadNow(o.scene.empty() ? startScene(o) : o.scene);
    // Comes last because the loop takes the modules made above.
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
  // Failure is assumed until finish() has returned a value, so a throw from the step or from
  // finish() itself ends the run with 1.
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

// Asked before the run has ended, it reports failure.
int Program::finish() { return status_.value_or(1); }

int runProgram(const Options& options, const char* argv0) {
  // Both callbacks share ownership, so the program lives as long as the frame runner keeps either
  // of them.
  auto program = std::make_shared<Program>(options, argv0);
  return eng::runFrames([program] { return program->frame(); }, [program] { return program->finish(); });
}
