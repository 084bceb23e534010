#pragma once
// What a built level is made from, and which level it is. The level entry of the
// chosen map and level carries its templates (LevelManager implements them); the
// level trees, which hold the entries, offer them as a catalogue; the level
// selection chooses. The world builds from both without including either.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/resources.h"

class LevelTemplates {
 public:
  virtual ~LevelTemplates() = default;
  virtual const std::vector<eng::TemplateRef>& birdTemplates() const = 0;  // in queue order
  virtual const std::vector<eng::TemplateRef>& pigTemplates() const = 0;
  virtual const std::vector<eng::TemplateRef>& buildingTemplates() const = 0;
  // What a level's stars are rated against: every point it can give.
  virtual std::uint32_t referenceScore() const = 0;
};

class LevelCatalogue {
 public:
  virtual ~LevelCatalogue() = default;
  // The entry of level `level` of map `map`; a set-up error naming what is missing.
  virtual eng::GameObject& levelEntry(std::int32_t map, std::int32_t level) const = 0;
  virtual std::int32_t levelCount(std::int32_t map) const = 0;
  virtual std::int32_t mapCount() const = 0;
};

// One per engine: the map and level chosen (0-based), and the catalogue they are
// chosen from, while one is in the scene. A level placed by hand in a scene of its
// own has none, and no place in the progress.
class ChosenLevel {
 public:
  std::int32_t map = 0;
  std::int32_t level = 0;
  // The daily level instead of a map's while it is played: its entry, made at run
  // time, and its date, by which its progress is kept apart from the maps'.
  struct Daily {
    eng::Ref<eng::GameObject> entry;
    std::string date;  // "YYYY-MM-DD"
  };
  std::optional<Daily> daily;

  static ChosenLevel& of(eng::Engine& engine) { return engine.service<ChosenLevel>(); }

  template <class Trees>
  void offer(Trees& trees) {
    trees_ = &trees;
    catalogue_ = &trees;
  }
  bool hasCatalogue() const { return static_cast<bool>(trees_); }
  // Throws, naming what is missing, without a catalogue or such a level.
  const LevelCatalogue& catalogue() const;
  eng::GameObject& entry() const;
  // The entry's templates; a set-up error when it has none.
  const LevelTemplates& templates() const;

 private:
  eng::Ref<eng::Component> trees_;  // reads empty once the trees are gone
  const LevelCatalogue* catalogue_ = nullptr;
};
