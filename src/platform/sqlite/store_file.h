#pragma once

#include "platform/sqlite/database.h"

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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
  using Access = Database::Access;
  // Checks the file, or gives a new one the current schema (read-write only). Throws
  // UnusableFile, or Error when out of reach.
  explicit StoreFile(const std::filesystem::path& file, Access access = Access::readWrite);
  struct Contents {
    StoreEntries entries;
    std::vector<std::string> unusable;  // what was left out, and why
  };
  Contents readAll();
  void put(std::string_view key, const StoreValue& value);
  // Each of them, in one transaction.
  void putAll(const StoreEntries& entries);
  void clear();
  // The file then holds exactly `entries`, in one transaction.
  void replaceAll(const StoreEntries& entries);

 private:
  template <class Change>
  void inTransaction(Change change);

  Database db_;
};

}  // namespace eng::sqlite
