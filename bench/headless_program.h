#pragma once
// The program's own engine, modules and components, headless as the program
// runs it (silent, drawing only frames a screenshot asks for), over the source
// tree's assets, with a progress store in a scratch folder of its own.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game_setup.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/store.h"

class HeadlessProgram {
 public:
  explicit HeadlessProgram(const std::string& name)
      : scratch_{std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))},
        store_(scratch_.path / "progress.db", log_),
        engine_(settings(), log_) {
    engine_.setStore(store_);
    eng::VideoSettings video;
    video.offscreen = true;
    video.drawEveryFrame = false;
    setUpGame(engine_, {.sound = false, .video = video});
  }

  eng::Engine& engine() { return engine_; }

 private:
  static eng::EngineSettings settings() {
    eng::EngineSettings s;
    s.assetRoots = {SLINGFALL_ASSET_DIR, SLINGFALL_GENERATED_DIR};
    return s;
  }

  // Made first and removed last, once the store in it is closed.
  struct Scratch {
    explicit Scratch(std::filesystem::path p) : path(std::move(p)) { std::filesystem::create_directories(path); }
    ~Scratch() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
  } scratch_;
  eng::Log log_{eng::Log::Echo::silent};
  eng::Store store_;
  eng::Engine engine_;
};
