#pragma once
// A date's made level as the game keeps it once made: which of the date's
// layouts it is (the layout itself is drawn again from the date), the line of
// shots that proves it, and its rating in words. Kept in the progress store,
// so it is made once per date.
#include <optional>
#include <string>
#include <vector>

#include "daily/civil_date.h"
#include "world/shot.h"

namespace eng {
class Store;
}

struct DailyRecord {
  CivilDate date;
  int candidate = 0;
  std::vector<Shot> proof;
  std::string rating;

  std::string text() const;
  // Nothing when the text is no record of that date.
  static std::optional<DailyRecord> parse(const CivilDate& date, const std::string& text);
};

std::optional<DailyRecord> storedDaily(const eng::Store& store, const CivilDate& date);
void storeDaily(eng::Store& store, const DailyRecord& record);

// Where the game gets a date's level made: the host installs one that fits its
// platform; none means the daily level cannot be made here.
class DailyMaker {
 public:
  virtual ~DailyMaker() = default;
  virtual void start(const CivilDate& date) = 0;
  struct Status {
    int candidate = 0;  // the layout being searched, from 0
    double share = 0;   // of its search, 0 to 1
    std::optional<DailyRecord> made;
    std::string failed;  // why nothing will be made
  };
  // Never waits.
  virtual Status poll() = 0;
};

struct DailyMakers {
  DailyMaker* maker = nullptr;  // owned by the host
};
