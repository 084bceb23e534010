#pragma once
// The game set up as the program runs it headless (silent, drawing only frames a
// screenshot asks for) over the source tree's assets, with its progress store in
// a scratch folder that goes at the end.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/game_setup.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/store.h"

class ProgramGame {
 public:
  explicit ProgramGame(const std::string& scene) {
    eng::EngineSettings settings;
    settings.assetRoots = {SLINGFALL_ASSET_DIR, SLINGFALL_GENERATED_DIR};
    engine_ = std::make_unique<eng::Engine>(settings, log_);
    engine_->setStore(store_);
    eng::VideoSettings video;
    video.offscreen = true;
    video.drawEveryFrame = false;
    setUpGame(*engine_, {.sound = false, .video = video});
    engine_->scenes().loadNow(scene);
  }
  eng::Engine& engine() { return *engine_; }

 private:
  struct Scratch {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("slingfall-bench-" + std::to_string(::getpid()));
    Scratch() { std::filesystem::create_directories(path); }
    ~Scratch() { std::filesystem::remove_all(path); }
  };
  Scratch scratch_;  // first made, last gone
  eng::Log log_{eng::Log::Echo::silent};
  eng::Store store_{scratch_.path / "progress.db", log_};
  std::unique_ptr<eng::Engine> engine_;
};
