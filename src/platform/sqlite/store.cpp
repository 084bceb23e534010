#include "platform/store.h"

#include "platform/log.h"
#include "platform/sqlite/move_aside.h"
#include "platform/sqlite/store_file.h"

#include <exception>
#include <optional>
#include <utility>

namespace eng {

struct Store::State {
  State(const std::filesystem::path& file, Log& sink);
  void open();
  template <class Value>
  const Value* find(std::string_view key) const;
  void put(std::string_view key, sqlite::StoreValue value);
  template <class Change>
  void persist(Change change);
  void goOnInMemory(std::string_view action, const std::exception& problem);

  std::filesystem::path path;
  Log& log;
  std::optional<sqlite::StoreFile> disk;  // empty once the run goes on in memory
  sqlite::StoreEntries values;
};

Store::State::State(const std::filesystem::path& file, Log& sink) : path(file), log(sink) {
  try {
    try {
      open();
    } catch (const sqlite::UnusableFile& unusable) {
      const std::filesystem::path aside = sqlite::moveAside(path);
      log.line("store: " + path.string() + ": " + unusable.what() + "; moved it aside to " + aside.string() +
               " and started empty");
      open();
    }
  } catch (const std::exception& problem) {
    goOnInMemory("open", problem);
  }
}

void Store::State::open() {
  sqlite::StoreFile opened(path);
  values = opened.readAll();
  disk.emplace(std::move(opened));
}

template <class Value>
const Value* Store::State::find(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<Value>(&found->second);
}

// Writing stops at the first failure, so the file keeps an earlier, consistent state.
template <class Change>
void Store::State::persist(Change change) {
  if (!disk) return;
  try {
    change(*disk);
  } catch (const std::exception& problem) {
    goOnInMemory("write", problem);
  }
}

void Store::State::put(std::string_view key, sqlite::StoreValue value) {
  persist([&](sqlite::StoreFile& to) { to.put(key, value); });
  values.insert_or_assign(std::string(key), std::move(value));
}

void Store::State::goOnInMemory(std::string_view action, const std::exception& problem) {
  disk.reset();
  log.line("store: cannot " + std::string(action) + " " + path.string() + " (" + problem.what() +
           "); keeping values in memory for this run");
}

Store::Store(const std::filesystem::path& file, Log& log) : state_(std::make_unique<State>(file, log)) {}

Store::~Store() = default;

int Store::getInt(std::string_view key, int def) const {
  const int* value = state_->find<int>(key);
  return value ? *value : def;
}

std::string Store::getString(std::string_view key, std::string_view def) const {
  const std::string* value = state_->find<std::string>(key);
  return value ? *value : std::string(def);
}

void Store::setInt(std::string_view key, int value) { state_->put(key, value); }

void Store::setString(std::string_view key, std::string_view value) { state_->put(key, std::string(value)); }

void Store::deleteAll() {
  state_->persist([](sqlite::StoreFile& to) { to.clear(); });
  state_->values.clear();
}

}  // namespace eng
