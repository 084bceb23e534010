#pragma once
// A level's stored solution as the program's options, read from the file the
// solver writes, so tests that play one follow every re-search.
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

inline std::string storedShots(int map, int level) {
  const std::string file = std::string(SLINGFALL_ASSET_DIR) + "/levels/map" + std::to_string(map) + "/level" +
                           std::to_string(level) + ".solution.json";
  std::ifstream in(file);
  if (!in) throw std::runtime_error("no stored solution " + file);
  const nlohmann::json solution = nlohmann::json::parse(in);
  std::string options;
  for (const auto& shot : solution.at("shots")) options += " --shot " + shot.get<std::string>();
  return options;
}
