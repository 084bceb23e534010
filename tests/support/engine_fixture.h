#pragma once
// A headless engine over a scratch asset folder, for tests that need a scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/engine.h"
#include "platform/log.h"

class EngineTest : public ::testing::Test {
 protected:
  // Extra roots are searched after the scratch folder (the game's own assets).
  explicit EngineTest(std::vector<std::filesystem::path> moreRoots = {}) {
    assets_ = std::filesystem::temp_directory_path() /
              ("slingfall-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(assets_);
    eng::EngineSettings s;
    s.assetRoots = {assets_};
    s.assetRoots.insert(s.assetRoots.end(), moreRoots.begin(), moreRoots.end());
    engine_ = std::make_unique<eng::Engine>(s, log_);
  }
  ~EngineTest() override {
    engine_.reset();
    std::filesystem::remove_all(assets_);
  }

  eng::Engine& engine() { return *engine_; }
  eng::Scene& scene() { return engine_->scene(); }
  void frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine_->frame(dt);
  }
  // Writes a file under the scratch asset folder ("templates/Prefabs/A.json").
  void writeAsset(const std::string& path, const std::string& text) {
    auto file = assets_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  const std::filesystem::path& assets() const { return assets_; }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path assets_;
  eng::Log log_{eng::Log::Echo::silent};
  std::unique_ptr<eng::Engine> engine_;
};
