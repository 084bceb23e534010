// One fuzz target over everything that reads outside data: the first byte picks
// the reader, the rest is its input. A load error is the right answer to bad
// input; anything else escaping, a crash or a sanitizer report is a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/game_setup.h"
#include "host/options.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object_loader.h"
#include "platform/store.h"
#include "platform/svg_size.h"

namespace {

namespace fs = std::filesystem;

enum Reader : std::uint8_t { scene, templateFile, storeFile, options, svgSize, kReaders };

// Scenes name the game's templates, so the loaders see the real asset folder.
eng::Engine& engine() {
  static eng::Log log(eng::Log::Echo::silent);
  static eng::Engine* e = [] {
    eng::EngineSettings s;
    s.assetRoots = {SLINGFALL_ASSET_DIR};
    auto* made = new eng::Engine(s, log);
    setUpGame(*made, {});
    return made;
  }();
  return *e;
}

void loadJson(std::string_view text, bool asScene) {
  // A fresh store each time, so no template cached from an earlier input hides a fault.
  eng::ResourceStore resources(engine().resources().roots(), engine().classes());
  try {
    const eng::Json j = eng::parseJson(text, "fuzz.json");
    if (asScene)
      eng::loadSceneJson(j, "fuzz.json", resources);
    else
      eng::loadTemplateJson(j, "fuzz.json", resources);
  } catch (const eng::LoadError&) {
  }
}

void openStore(std::string_view bytes) {
  static const fs::path dir = fs::temp_directory_path() / ("slingfall-fuzz-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "progress.db", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  eng::Log quiet(eng::Log::Echo::silent);
  eng::Store store(dir / "progress.db", quiet);
  store.getInt("level", 0);
  store.setInt("level", 1);
}

// Arguments split at NUL bytes.
void parse(std::string_view text) {
  std::vector<std::string> args;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    args.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  try {
    parseOptions(args);
  } catch (const UsageError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % kReaders) {
    case scene:
      loadJson(input, true);
      break;
    case templateFile:
      loadJson(input, false);
      break;
    case storeFile:
      openStore(input);
      break;
    case options:
      parse(input);
      break;
    case svgSize:
      eng::svgPixelSize(input);
      break;
  }
  return 0;
}
