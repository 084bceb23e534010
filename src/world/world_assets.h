#pragma once
// The world templates, loaded once per run from the resource store.
#include <map>
#include <string>
#include <vector>

#include "platform/resources.h"

using TemplateTable = std::map<std::string, eng::TemplateRef>;

class LevelLoaderVorrel {
 public:
  // Every template under `path` by name; a later one of the same name replaces
  // an earlier one. A resource that is not a template is an invalid-cast error.
  static TemplateTable LoadTivResource(const std::string& path);
};

class TivWorldAssets {
 public:
  static const std::vector<eng::TemplateRef>& TRAIL_PARTICLES() { return get().trailParticles; }
  static const TemplateTable& BIRDS() { return get().birds; }
  static const TemplateTable& PIGS() { return get().pigs; }
  // Empty when the resource is missing; building a level from it then fails.
  static const eng::TemplateRef& SLINGSHOT() { return get().slingshot; }

  struct Tables {
    bool filled = false;
    std::vector<eng::TemplateRef> trailParticles;
    TemplateTable birds, pigs;
    eng::TemplateRef slingshot;
  };

 private:
  static const Tables& get();
};
