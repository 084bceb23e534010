/*
 * Replaces the scene's content from JSON files, at once through loadNow or at the frame's switch
 * point through applyPending. LoadScene only notes a name, and LoadSceneAsync a background record;
 * applyPending acts on both. Each route ends in replaceWith, which builds the new roots before
 * unloading the old ones.
 */
#include "platform/scenes.h"

#include "platform/engine.h"
#include "platform/object_loader.h"

namespace eng {

namespace fs = std::filesystem;

struct SceneManager::Background {
  std::shared_ptr<SceneLoad> load;
  std::string name;
  Json data;
  bool read = false;
};

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager::~SceneManager() = default;

fs::path SceneManager::sceneFile(std::string_view name) const {
  auto file = engine_.resources().locate("scenes", name, ".json");
  if (!file) throw LoadError("no scene \"" + std::string(name) + "\" in the scenes folder");
  return *file;
}

void SceneManager::loadNow(std::string_view name) {
  fs::path file = sceneFile(name);
  replaceWith(std::string(name), readJsonFile(file), file);
}

void SceneManager::replaceWith(const std::string& name, const Json& data, const fs::path& file) {
  // Build first: a bad file must not cost the player the scene they are in.
  auto roots = loadSceneJson(data, file.string(), engine_.resources());
  Scene& scene = engine_.scene();
  scene.unload();
  active_ = name;
  for (auto& r : roots) scene.adopt(std::move(r));
}

void SceneManager::LoadScene(std::string_view name) { pending_ = name; }

std::vector<std::string> SceneManager::buildOrder() const {
  fs::path file = sceneFile("build");
  Json j = readJsonFile(file);
  LoadContext ctx(file.string(), nullptr);
  std::vector<std::string> names;
  if (!j.is_object() || !j.contains("scenes")) ctx.fail("", "expected {\"scenes\": [names]}");
  Codec<std::vector<std::string>>::read(j["scenes"], names, ctx, "/scenes");
  return names;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  auto names = buildOrder();
  // With three names, indexes 0 to 2 are valid.
  if (buildIndex < 0 || buildIndex >= static_cast<int>(names.size()))
    throw LoadError("no scene at build index " + std::to_string(buildIndex));
  background_ = std::make_unique<Background>(Background{std::make_shared<SceneLoad>(), names[buildIndex], {}, false});
  return background_->load;
}

void SceneManager::applyPending() {
  if (background_) {
    auto& bg = *background_;
    // One call reads and parses the file and a later one switches, so the cost is split and the
    // caller can see 0.9 before 1.
    if (!bg.read) {
      bg.data = readJsonFile(sceneFile(bg.name));
      bg.read = true;
      bg.load->progress = 0.9f;
    } else {
      // Taken out before the switch, since steps run by the new scene may ask for another
      // background load, which would otherwise destroy the record in use.
      auto done = std::move(background_);
      replaceWith(done->name, done->data, sceneFile(done->name));
      done->load->progress = 1;
      done->load->isDone = true;
    }
  }
  if (!pending_.empty()) {
    std::string name = std::move(pending_);
    // Emptied before loading, so a LoadScene made while the scene is being replaced stays for the
    // next call.
    pending_.clear();
    loadNow(name);
  }
}

}  // namespace eng
