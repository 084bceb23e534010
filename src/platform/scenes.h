#pragma once
// Scene loading by name, and in the background by build index with a progress
// value. A load replaces every object not marked to survive scene loads.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec_fwd.h"

namespace eng {

class Engine;

struct SceneLoad {
  float progress = 0;  // reaches 1 when the new scene is in place
  bool isDone = false;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // Replaces the scene now; bad data throws LoadError and leaves the scene as it was.
  void loadNow(std::string_view name);
  // At the end of this frame.
  void LoadScene(std::string_view name);
  // Reads the file this frame and switches on the next; the build order is
  // assets/scenes/build.json: {"scenes": [names]}.
  std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);

  const std::string& activeSceneName() const { return active_; }
  std::vector<std::string> buildOrder() const;

  // The engine's scene-switch point in the frame.
  void applyPending();

 private:
  std::filesystem::path sceneFile(std::string_view name) const;
  void replaceWith(const std::string& name, const Json& data, const std::filesystem::path& file);

  Engine& engine_;
  std::string active_;
  std::string pending_;
  struct Background;
  std::unique_ptr<Background> background_;
};

}  // namespace eng
