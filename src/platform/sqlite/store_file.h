#pragma once

#include "platform/sqlite/database.h"

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace eng::sqlite {

using StoreValue = std::variant<int, std::string>;
using StoreEntries = std::map<std::string, StoreValue, std::less<>>;

// The file holds something this build cannot read as its store, so it can only be set aside.
class UnusableFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The store's file on disk. Every write is its own transaction, durable once the call returns.
class StoreFile {
 public:
  // Checks the file, or gives a new one the current schema. Throws UnusableFile, or Error when out of reach.
  explicit StoreFile(const std::filesystem::path& file);
  StoreEntries readAll();
  void put(std::string_view key, const StoreValue& value);
  void clear();

 private:
  Database db_;
};

}  // namespace eng::sqlite
