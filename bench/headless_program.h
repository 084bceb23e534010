#pragma once
// The program's own engine, modules and components, headless, over the source
// tree's assets, with a progress store in a scratch folder of its own.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "modules.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/store.h"

class HeadlessProgram {
 public:
  explicit HeadlessProgram(const std::string& name)
      : scratch_{std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))},
        engine_(settings(), log_) {
    engine_.setStore(std::make_unique<eng::Store>(scratch_.path / "progress.db", log_));
    registerAllComponents(engine_.classes());
    Options options;
    options.headless = true;
    installModules(engine_, options);
  }
  eng::Engine& engine() { return engine_; }

 private:
  static eng::EngineSettings settings() {
    eng::EngineSettings s;
    s.assetRoots = {SLINGFALL_ASSET_DIR, SLINGFALL_GENERATED_DIR};
    return s;
  }

  // Made first and removed last, once the engine has closed the store in it.
  struct Scratch {
    explicit Scratch(std::filesystem::path p) : path(std::move(p)) { std::filesystem::create_directories(path); }
    ~Scratch() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
  } scratch_;
  eng::Log log_{eng::Log::Echo::silent};
  eng::Engine engine_;
};
