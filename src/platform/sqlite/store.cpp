/*
 * Keeps the store's values in a map in memory and mirrors each change to a SQLite file. Reads are
 * answered from the map alone. A change goes into the map first, then through persist, which
 * writes either that change or, after a failure, the whole map. Failures end in cannot, which logs
 * once and tells the player now or when a listener arrives.
 */
#include "platform/store.h"

#include "platform/log.h"
#include "platform/sqlite/move_aside.h"
#include "platform/sqlite/store_file.h"

#include <exception>
#include <optional>
#include <utility>

namespace eng {

struct Store::State {
  State(const std::filesystem::path& file, Log& sink, AfterWrite after);
  void open();
  void openReadOnly(const std::exception& whyNotWritable);
  void take(sqlite::StoreFile::Contents contents);
  template <class Value>
  const Value* find(std::string_view key) const;
  void put(std::string_view key, sqlite::StoreValue value);
  template <class Change>
  void persist(Change change);
  void cannot(std::string_view action, const std::exception& problem);

  std::filesystem::path path;
  Log& log;
  AfterWrite afterWrite;
  TellPlayer tellPlayer;
  std::string untold;                     // what the player is to hear once someone listens
  std::optional<sqlite::StoreFile> disk;  // empty while the file cannot be written
  sqlite::StoreEntries values;
  bool unsaved = false;   // values holds changes the file lacks
  bool reported = false;  // the player has been told progress is not being saved
};

Store::State::State(const std::filesystem::path& file, Log& sink, AfterWrite after)
    : path(file), log(sink), afterWrite(std::move(after)) {
  // The inner handler deals with a file that is not our store. If moving it aside or opening its
  // replacement fails too, that exception reaches the outer handler, which falls back to reading
  // only.
  try {
    try {
      open();
    } catch (const sqlite::UnusableFile& unusable) {
      // The failed StoreFile is already destroyed here, so its connection is closed before the
      // renames.
      const std::filesystem::path aside = sqlite::moveAside(path);
      log.line("store: " + path.string() + ": " + unusable.what() + "; moved it aside to " + aside.string() +
               " and started empty");
      open();
    }
  } catch (const std::exception& problem) {
    openReadOnly(problem);
  }
}

void Store::State::open() {
  // Held locally until the read succeeds: if readAll throws, disk stays empty and the next change
  // opens the file afresh.
  sqlite::StoreFile opened(path);
  take(opened.readAll());
  disk.emplace(std::move(opened));
}

// A store on read-only media still holds the player's progress.
void Store::State::openReadOnly(const std::exception& whyNotWritable) {
  try {
    take(sqlite::StoreFile(path, sqlite::StoreFile::Access::readOnly).readAll());
  } catch (const std::exception&) {
    // Nothing readable there either: the run starts empty.
  }
  // Reported even when the read succeeded, since changes still cannot be saved. The original
  // reason is given, not the one from the read-only attempt.
  cannot("open", whyNotWritable);
}

void Store::State::take(sqlite::StoreFile::Contents contents) {
  values = std::move(contents.entries);
  for (const auto& problem : contents.unusable)
    log.line("store: " + path.string() + ": " + problem + "; read as absent");
}

template <class Value>
const Value* Store::State::find(std::string_view key) const {
  const auto found = values.find(key);
  // A key holding the other kind gives null, just like a missing one, so the getters return their
  // default.
  return found == values.end() ? nullptr : std::get_if<Value>(&found->second);
}

// Every write tries again: once the file takes one, it takes all the values held
// meanwhile, in one transaction, so it never holds half of them.
template <class Change>
void Store::State::persist(Change change) {
  try {
    if (!disk) disk.emplace(path);
    // The map already includes the current change, so replacing everything covers it and the
    // earlier ones.
    if (unsaved)
      disk->replaceAll(values);
    else
      change(*disk);
    if (unsaved) log.line("store: " + path.string() + " is written again");
    unsaved = false;
    if (afterWrite) afterWrite();
  } catch (const std::exception& problem) {
    // Set for a throw from afterWrite as well, so the next change rewrites the whole map.
    unsaved = true;
    cannot("write", problem);
  }
}

void Store::State::put(std::string_view key, sqlite::StoreValue value) {
  // Memory first: getters see the value even if the write fails, and a later replaceAll finds it
  // here.
  values.insert_or_assign(std::string(key), value);
  persist([&](sqlite::StoreFile& to) { to.put(key, value); });
}

void Store::State::cannot(std::string_view action, const std::exception& problem) {
  // Nothing resets this flag, so a second failure after a recovery stays silent.
  if (reported) return;
  reported = true;
  log.line("store: cannot " + std::string(action) + " " + path.string() + " (" + problem.what() +
           "); keeping values in memory and trying again at each change");
  untold = std::string("Progress cannot be saved: ") + problem.what();
  // The exchange empties untold as it hands the message over, so tellPlayerWith cannot deliver it
  // again.
  if (tellPlayer) tellPlayer(std::exchange(untold, {}));
}

Store::Store(const std::filesystem::path& file, Log& log, AfterWrite afterWrite)
    : state_(std::make_unique<State>(file, log, std::move(afterWrite))) {}

void Store::tellPlayerWith(TellPlayer tell) {
  state_->tellPlayer = std::move(tell);
  if (state_->tellPlayer && !state_->untold.empty()) state_->tellPlayer(std::exchange(state_->untold, {}));
}

// Closing folds SQLite's log into the file and removes it: a write like any other.
Store::~Store() {
  // Taken out first because the callback is destroyed with the state, yet must run after the
  // connection has closed and the file has its final content.
  const AfterWrite afterWrite = std::move(state_->afterWrite);
  state_.reset();
  if (afterWrite) afterWrite();
}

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

void Store::setInts(const std::vector<std::pair<std::string, int>>& values) {
  sqlite::StoreEntries changed;
  for (const auto& [key, value] : values) {
    // When a key is repeated the last value wins, in the file as in memory: a=1 then a=2 stores 2.
    changed.insert_or_assign(key, value);
    state_->values.insert_or_assign(key, value);
  }
  state_->persist([&](sqlite::StoreFile& to) { to.putAll(changed); });
}

void Store::deleteAll() {
  // Cleared before persist, so if earlier changes are unsaved, replaceAll writes the empty map and
  // the file still ends up empty.
  state_->values.clear();
  state_->persist([](sqlite::StoreFile& to) { to.clear(); });
}

}  // namespace eng
