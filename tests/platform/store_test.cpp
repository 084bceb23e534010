#include "platform/store.h"

#include "platform/log.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace eng {
namespace {

namespace fs = std::filesystem;

fs::path makeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "store_test-XXXXXX").string();
  return mkdtemp(pattern.data());
}

class StoreTest : public testing::Test {
 protected:
  ~StoreTest() override {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(dir_, ignored))
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir_, ignored);
  }

  fs::path file() const { return dir_ / "progress.db"; }

  std::vector<std::string> logLines() const {
    std::ifstream in(dir_ / "log.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  const fs::path dir_ = makeTempDir();
  Log log_{dir_ / "log.txt", Log::Echo::silent};
};

std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void write(const fs::path& file, std::string_view bytes) { std::ofstream(file, std::ios::binary) << bytes; }

TEST_F(StoreTest, ValuesSurviveReopen) {
  {
    Store store(file(), log_);
    store.setInt("stars", 3);
    store.setInt("stars", 7);
    store.setInt("lowest", INT_MIN);
    store.setString("name", "Ada");
    store.setString("empty", "");
    EXPECT_EQ(store.getInt("stars", 0), 7);
  }
  Store store(file(), log_);
  EXPECT_EQ(store.getInt("stars", 0), 7);
  EXPECT_EQ(store.getInt("lowest", 0), INT_MIN);
  EXPECT_EQ(store.getString("name", "?"), "Ada");
  EXPECT_EQ(store.getString("empty", "?"), "");
  EXPECT_EQ(store.getInt("missing", -1), -1);
  EXPECT_EQ(store.getString("missing", "none"), "none");
  EXPECT_TRUE(logLines().empty());
}

TEST_F(StoreTest, IntAndStringShareOneKey) {
  {
    Store store(file(), log_);
    store.setInt("key", 5);
    EXPECT_EQ(store.getString("key", "default"), "default");
    store.setString("key", "text");
    EXPECT_EQ(store.getInt("key", -1), -1);
    EXPECT_EQ(store.getString("key", "default"), "text");
    store.setInt("key", 9);
  }
  Store store(file(), log_);
  EXPECT_EQ(store.getInt("key", -1), 9);
  EXPECT_EQ(store.getString("key", "default"), "default");
}

TEST_F(StoreTest, DeleteAllEmptiesTheStore) {
  {
    Store store(file(), log_);
    store.setInt("level", 4);
    store.setString("name", "Ada");
    store.deleteAll();
    EXPECT_EQ(store.getInt("level", 0), 0);
    store.setInt("after", 1);
  }
  Store store(file(), log_);
  EXPECT_EQ(store.getInt("level", 0), 0);
  EXPECT_EQ(store.getString("name", "?"), "?");
  EXPECT_EQ(store.getInt("after", 0), 1);
}

// Each way of spoiling the file, applied to an absent file.
struct Spoiler {
  const char* name;
  void (*spoil)(const fs::path& file);
  const char* reason;  // as the log gives it
};

void sqliteFile(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

void PrintTo(const Spoiler& spoiler, std::ostream* out) { *out << spoiler.name; }

const Spoiler spoilers[] = {
    {"Garbage", [](const fs::path& file) { write(file, std::string(5000, '\x5a')); }, "not a database"},
    {"ForeignDatabase", [](const fs::path& file) { sqliteFile(file, "CREATE TABLE other (x)"); }, "not Slingfall's"},
    {"MarkedButNoTable",
     [](const fs::path& file) { sqliteFile(file, "PRAGMA application_id = 1399615079; PRAGMA user_version = 1"); },
     "no entry table"},
    {"NewerSchema",
     [](const fs::path& file) {
       Log quiet(Log::Echo::silent);
       Store(file, quiet).setInt("old", 1);
       sqliteFile(file, "PRAGMA user_version = 2");
     },
     "schema version 2"},
};

class UnusableFileTest : public StoreTest, public testing::WithParamInterface<Spoiler> {};

TEST_P(UnusableFileTest, IsMovedAsideWithItsCompanionsAndTheStoreStartsEmpty) {
  GetParam().spoil(file());
  const std::string original = contentOf(file());
  write(dir_ / "progress.db-wal", "wal bytes");
  write(dir_ / "progress.db-shm", "shm bytes");

  {
    Store store(file(), log_);
    EXPECT_EQ(store.getInt("old", 0), 0);
    store.setInt("new", 2);
  }
  EXPECT_EQ(Store(file(), log_).getInt("new", 0), 2);

  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(dir_))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 3u);
  const std::string moved = (dir_ / "progress.db.corrupt-").string();
  for (const auto& path : aside) EXPECT_EQ(path.string().rfind(moved, 0), 0u) << path;
  std::sort(aside.begin(), aside.end());
  EXPECT_EQ(contentOf(aside[0]), original);
  EXPECT_TRUE(aside[1].string().ends_with("-shm"));
  EXPECT_EQ(contentOf(aside[2]), "wal bytes");

  const auto lines = logLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(file().string()), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("moved it aside"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(GetParam().reason), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Spoilt, UnusableFileTest, testing::ValuesIn(spoilers),
                         [](const auto& spoilt) { return std::string(spoilt.param.name); });

// Root writes through chmod, so there a path beneath a plain file stands in for the read-only folder.
fs::path unwritablePath(const fs::path& dir) {
  const fs::path folder = dir / "read-only";
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  if (access(folder.c_str(), W_OK) != 0) return folder / "progress.db";
  write(dir / "plain-file", "");
  return dir / "plain-file" / "progress.db";
}

TEST_F(StoreTest, UnwritableFolderIsReportedOnceAndValuesLiveInMemory) {
  const fs::path path = unwritablePath(dir_);
  Store store(path, log_);
  for (int i = 1; i <= 5; ++i) store.setInt("level", i);
  store.setString("name", "Ada");
  EXPECT_EQ(store.getInt("level", 0), 5);
  EXPECT_EQ(store.getString("name", "?"), "Ada");
  store.deleteAll();
  EXPECT_EQ(store.getInt("level", 0), 0);

  const auto lines = logLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(path.string()), std::string::npos) << lines[0];
}

// A pipe would hold SQLite's open for ever: anything but a regular file where the
// store or its companions belong is told to the player, and the values live in memory.
TEST_F(StoreTest, APipeOrFolderWhereTheFileBelongsIsNotOpened) {
  struct Case {
    const char* name;
    bool pipe;
  } cases[] = {{"progress.db", true}, {"progress.db-wal", true}, {"progress.db-journal", true}, {"progress.db", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path odd = dir_ / c.name;
    if (c.pipe)
      ASSERT_EQ(mkfifo(odd.c_str(), 0600), 0);
    else
      fs::create_directory(odd);
    std::string told;
    Store store(file(), log_);
    store.tellPlayerWith([&](const std::string& m) { told = m; });
    store.setInt("level", 3);
    EXPECT_EQ(store.getInt("level", 0), 3);
    EXPECT_NE(told.find(odd.string() + " is not a regular file"), std::string::npos) << told;
    fs::remove_all(odd);
  }
}

TEST_F(StoreTest, WriteFailingMidRunIsReportedOnceAndTheNextWriteThatCanCatchesUp) {
  int told = 0;
  std::string message;
  Store store(file(), log_);
  store.tellPlayerWith([&](const std::string& m) { ++told, message = m; });
  store.setInt("level", 1);

  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &writer), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  for (int i = 2; i <= 4; ++i) store.setInt("level", i);
  store.setString("name", "Ada");
  EXPECT_EQ(store.getInt("level", 0), 4);
  sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(writer);
  EXPECT_EQ(Store(file(), log_).getInt("level", 0), 1);
  store.setInt("stars", 3);
  EXPECT_EQ(store.getInt("level", 0), 4);

  EXPECT_EQ(told, 1);
  EXPECT_NE(message.find("locked"), std::string::npos) << message;
  const auto lines = logLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("cannot write " + file().string()), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("written again"), std::string::npos) << lines[1];
  Store reopened(file(), log_);
  EXPECT_EQ(reopened.getInt("level", 0), 4);
  EXPECT_EQ(reopened.getString("name", "?"), "Ada");
  EXPECT_EQ(reopened.getInt("stars", 0), 3);
}

// Another connection's write transaction, held from another thread for a moment.
class HeldLock {
 public:
  HeldLock(const fs::path& file, std::chrono::milliseconds hold) {
    std::promise<bool> taken;
    std::future<bool> isTaken = taken.get_future();
    holder_ = std::thread([&file, hold, taken = std::move(taken)]() mutable {
      sqlite3* db = nullptr;
      const bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                      sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
      taken.set_value(ok);
      if (ok) std::this_thread::sleep_for(hold);
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(db);
    });
    EXPECT_TRUE(isTaken.get()) << "no lock taken on " << file;
  }
  ~HeldLock() { holder_.join(); }

 private:
  std::thread holder_;
};

// A second copy of the game saving holds the file a moment; a write waits it out and
// lands, and so does the opening of a file that copy has only just made.
TEST_F(StoreTest, AWriteWaitsWhileAnotherWriterHoldsTheFile) {
  struct Case {
    const char* name;
    bool newFile;  // made by the other writer, and opened while it holds it
    void (*write)(Store&);
    int level;  // what the file then holds
  } cases[] = {
      {"one value", false, [](Store& s) { s.setInt("level", 2); }, 2},
      {"values together", false,
       [](Store& s) {
         s.setInts({{"level", 3}, {"stars", 1}});
       },
       3},
      {"everything erased", false, [](Store& s) { s.deleteAll(); }, 0},
      {"a new file opened", true, [](Store& s) { s.setInt("level", 2); }, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(file());
    std::optional<Store> store;
    if (!c.newFile) store.emplace(file(), log_).setInt("level", 1);
    {
      const HeldLock other(file(), std::chrono::milliseconds(100));
      if (c.newFile) store.emplace(file(), log_);
      c.write(*store);
    }
    store.reset();
    EXPECT_EQ(Store(file(), log_).getInt("level", 0), c.level);
  }
  EXPECT_TRUE(logLines().empty());
}

// The page copies its files into the browser's database after each write: only
// once the file holds the write, never for a write the file refused, and once
// more when closing has folded SQLite's log into the file.
TEST_F(StoreTest, EveryWriteTheFileTakesIsFollowedByTheStepThatKeepsIt) {
  std::vector<int> levelsOnDisk;
  std::vector<bool> logLeft;
  {
    Store store(file(), log_, [&] {
      logLeft.push_back(fs::exists(file().string() + "-wal"));
      levelsOnDisk.push_back(Store(file(), log_).getInt("level", 0));
    });
    store.setInt("level", 1);
    store.setString("name", "Ada");
    store.setInts({{"level", 2}, {"stars", 3}});
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.setInt("level", 5);
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    store.setInt("level", 6);
  }
  EXPECT_EQ(levelsOnDisk, (std::vector<int>{1, 1, 2, 6, 6}));
  EXPECT_EQ(logLeft, (std::vector<bool>{true, true, true, true, false}));
}

// Integers SQLite holds beyond an int's range would wrap into some other score.
TEST_F(StoreTest, StoredIntegersPastThirtyTwoBitsReadAsAbsent) {
  Store(file(), log_).setInt("kept", 7);
  sqliteFile(file(), "INSERT INTO entry VALUES ('big', 9999999999), ('low', -2147483649), ('max', 2147483647)");
  Store store(file(), log_);
  EXPECT_EQ(store.getInt("big", -1), -1);
  EXPECT_EQ(store.getInt("low", -1), -1);
  EXPECT_EQ(store.getInt("max", -1), 2147483647);
  EXPECT_EQ(store.getInt("kept", -1), 7);
  const auto lines = logLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("\"big\" holds 9999999999"), std::string::npos) << lines[0];
}

// A small tmpfs of its own, so a test can fill it or make it read-only. Mounting
// needs root; elsewhere the test is skipped.
class TinyDisk {
 public:
  // Only a folder when not `mount`ed.
  explicit TinyDisk(const fs::path& at, bool mount = true) : at_(at) {
    fs::create_directories(at_);
    mounted_ = mount && ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=512k") == 0;
  }
  ~TinyDisk() {
    if (mounted_) umount2(at_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  // Takes every free byte.
  void fill() {
    std::ofstream filler(at_ / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) {
    }
  }
  void emptyFiller() { fs::remove(at_ / "filler"); }
  bool makeReadOnly() { return mount("tmpfs", at_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=512k") == 0; }

 private:
  fs::path at_;
  bool mounted_ = false;
};

TEST_F(StoreTest, FullDiskKeepsValuesInMemoryTellsOnceAndCatchesUpWhenThereIsRoom) {
  TinyDisk disk(dir_ / "disk");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
  const fs::path path = dir_ / "disk" / "progress.db";
  int told = 0;
  Store store(path, log_);
  store.tellPlayerWith([&](const std::string&) { ++told; });
  store.setInt("level", 1);
  disk.fill();
  // Pages of new text, so the log has to grow.
  for (int i = 2; i <= 6; ++i) store.setString("page" + std::to_string(i), std::string(64 * 1024, 'a' + i));
  store.setInt("level", 6);
  EXPECT_EQ(store.getInt("level", 0), 6);
  EXPECT_EQ(told, 1);
  disk.emptyFiller();
  store.setInt("stars", 2);

  Store reopened(path, log_);
  EXPECT_EQ(reopened.getInt("level", 0), 6);
  EXPECT_EQ(reopened.getString("page6", "").size(), 64u * 1024);
  EXPECT_EQ(reopened.getInt("stars", 0), 2);
}

TEST_F(StoreTest, StoreOnReadOnlyMediaIsReadAndChangesStayInMemory) {
  TinyDisk disk(dir_ / "disk");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
  const fs::path path = dir_ / "disk" / "progress.db";
  {
    Store store(path, log_);
    store.setInt("level", 4);
    store.setString("name", "Ada");
  }
  ASSERT_TRUE(disk.makeReadOnly());
  int told = 0;
  Store store(path, log_);
  store.tellPlayerWith([&](const std::string&) { ++told; });
  EXPECT_EQ(store.getInt("level", 0), 4);
  EXPECT_EQ(store.getString("name", "?"), "Ada");
  store.setInt("level", 5);
  store.setInt("level", 6);
  EXPECT_EQ(store.getInt("level", 0), 6);
  EXPECT_EQ(told, 1);
  const auto lines = logLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("cannot open " + path.string()), std::string::npos) << lines[0];
}

bool readInt(int fd, int& value) {
  auto* bytes = reinterpret_cast<char*>(&value);
  for (std::size_t got = 0; got < sizeof value;) {
    const ssize_t n = read(fd, bytes + got, sizeof value - got);
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// Counts up from what the file holds, telling the parent of each write once it has returned.
[[noreturn]] void countUntilKilled(const fs::path& file, int report) {
  Log quiet(Log::Echo::silent);
  Store store(file, quiet);
  for (int i = store.getInt("count", 0) + 1;; ++i) {
    store.setInt("count", i);
    if (::write(report, &i, sizeof i) != sizeof i) _exit(1);
  }
}

// Writes the same count under four keys in each change until killed.
[[noreturn]] void writeBatchesUntilKilled(const fs::path& file, int report) {
  Log quiet(Log::Echo::silent);
  Store store(file, quiet);
  for (int i = 1;; ++i) {
    store.setInts({{"stars", i}, {"score", i}, {"unlocked", i}, {"total", i}});
    if (::write(report, &i, sizeof i) != sizeof i) _exit(1);
  }
}

// What a writer killed at a random moment had told of its writes.
struct Told {
  int first = 0, last = 0;
};

Told killAWriter(const fs::path& file, std::mt19937& random, void (*writer)(const fs::path&, int) = countUntilKilled) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) ADD_FAILURE() << "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    writer(file, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  Told told;
  const int writes = std::uniform_int_distribution(1, 25)(random);
  for (int seen = 0; seen < writes && readInt(pipeEnds[0], told.last); ++seen)
    if (seen == 0) told.first = told.last;
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
  kill(child, SIGKILL);
  for (int later = 0; readInt(pipeEnds[0], later);) told.last = later;
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";
  return told;
}

// The disk a writer is killed on, set up once the file holds a count.
struct KillDisk {
  const char* name;
  bool tiny;                 // a small tmpfs of its own (needs root), not a plain folder
  void (*spoil)(TinyDisk&);  // what happens to the disk then
  bool writesLand;           // each completed write is on disk
};

void PrintTo(const KillDisk& disk, std::ostream* out) { *out << disk.name; }

const KillDisk killDisks[] = {
    {"Roomy", false, [](TinyDisk&) {}, true},
    {"Full", true, [](TinyDisk& d) { d.fill(); }, false},
    {"ReadOnly", true, [](TinyDisk& d) { ASSERT_TRUE(d.makeReadOnly()); }, false},
};

class KilledWriterTest : public StoreTest, public testing::WithParamInterface<KillDisk> {};

// Whatever the disk, a writer killed mid-write leaves the file ours and readable, the next
// run starts from what it holds, and it never goes back; where writes land, none is lost.
TEST_P(KilledWriterTest, LosesNoCompletedWriteAndSpoilsNothing) {
  const KillDisk& c = GetParam();
  TinyDisk disk(dir_ / "disk", c.tiny);
  if (c.tiny && !disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
  const fs::path path = dir_ / "disk" / "progress.db";
  Store(path, log_).setInt("count", 100);
  c.spoil(disk);
  std::mt19937 random(20240611);
  int before = 100;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Told told = killAWriter(path, random);
    const int stored = Store(path, log_).getInt("count", 0);
    EXPECT_EQ(told.first, before + 1);  // the writer read the file
    EXPECT_GE(stored, before);
    EXPECT_LE(stored, told.last + 1);  // the write it had no time to report
    if (c.writesLand) {
      EXPECT_GE(stored, told.last);
    }
    before = stored;
  }
  if (!c.writesLand) {
    EXPECT_EQ(before, 100) << "nothing can land on this disk";
  }
  const std::vector<std::string> expected = {"filler", "progress.db", "progress.db-shm", "progress.db-wal"};
  for (const auto& entry : fs::directory_iterator(path.parent_path()))
    EXPECT_NE(std::find(expected.begin(), expected.end(), entry.path().filename().string()), expected.end())
        << "set aside: " << entry.path();
  if (c.writesLand) {
    EXPECT_TRUE(logLines().empty());
  }
}

// A level's result is several keys; a writer killed at any moment leaves all of one change or none.
TEST_F(StoreTest, ValuesSetTogetherLandTogether) {
  std::mt19937 random(20261226);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    killAWriter(file(), random, writeBatchesUntilKilled);
    Store store(file(), log_);
    const int stars = store.getInt("stars", 0);
    for (const char* key : {"score", "unlocked", "total"}) EXPECT_EQ(store.getInt(key, 0), stars) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Disks, KilledWriterTest, testing::ValuesIn(killDisks),
                         [](const auto& disk) { return std::string(disk.param.name); });

}  // namespace
}  // namespace eng
