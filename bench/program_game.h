#pragma once
// The program's own modules and components over the source tree's assets,
// headless, with its progress store in a scratch folder that goes at the end.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "modules.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/store.h"

class ProgramGame {
 public:
  explicit ProgramGame(const std::string& scene) {
    eng::EngineSettings settings;
    settings.assetRoots = {SLINGFALL_ASSET_DIR, SLINGFALL_GENERATED_DIR};
    engine_ = std::make_unique<eng::Engine>(settings, log_);
    engine_->setStore(std::make_unique<eng::Store>(scratch_.path / "progress.db", log_));
    registerAllComponents(engine_->classes());
    Options options;
    options.headless = true;
    installModules(*engine_, options);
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
  std::unique_ptr<eng::Engine> engine_;
};
