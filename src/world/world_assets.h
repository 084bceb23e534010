#pragma once
// The world templates, loaded once per run from the resource store.
#include <map>
#include <string>
#include <vector>

#include "platform/resources.h"

namespace eng {
class Engine;
}

using TemplateTable = std::map<std::string, eng::TemplateRef>;

class LevelLoaderVorrel {
 public:
  // Every template under `path` by name; a later one of the same name replaces
  // an earlier one. A resource that is not a template is an invalid-cast error.
  static TemplateTable LoadTivResource(eng::Engine& engine, const std::string& path);
};

class TivWorldAssets {
 public:
  static const std::vector<eng::TemplateRef>& TRAIL_PARTICLES(eng::Engine& engine) {
    return get(engine).trailParticles;
  }
  static const TemplateTable& BIRDS(eng::Engine& engine) { return get(engine).birds; }
  static const TemplateTable& PIGS(eng::Engine& engine) { return get(engine).pigs; }
  // Empty when the resource is missing; building a level from it then fails.
  static const eng::TemplateRef& SLINGSHOT(eng::Engine& engine) { return get(engine).slingshot; }

  struct Tables {
    bool filled = false;
    std::vector<eng::TemplateRef> trailParticles;
    TemplateTable birds, pigs;
    eng::TemplateRef slingshot;
  };

 private:
  static const Tables& get(eng::Engine& engine);
};
