// slingfall-solve: plays levels headless to find their best shots, stores and
// reports them, and checks the level files.
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "daily/daily_design.h"
#include "daily_maker.h"
#include "level_check.h"
#include "report.h"
#include "search.h"
#include "solution_file.h"
#include "whole_file.h"

namespace {

const char* kUsage = R"(Usage: slingfall-solve [options]

  --check-levels    check every level file and name each problem; exit 1 if any
  --level M-L       search level L of map M only (default: every level)
  --budget SECONDS  search time per level (default 20)
  --attempts N      attempts per level instead of a time: the same search, and report, on every run
  --workers N       attempts played at once, one process each (default: all cores)
  --sample N        random shot sequences of the difficulty sample (default 200)
  --hand N          attempts of a hand at the best line found, its ease (default 100)
  --ease            only the ease of each level's stored line by a hand, without a search
  --store           write each level's best solution beside it when it beats the stored one
  --report FILE.md  write the table of all levels searched and FILE.png, the plot of their difficulty
  --daily YYYY-MM-DD  make that date's daily level, as the game makes it, and print its proof and rating
  --write FILE.json   with --daily: write the level file there, checked as --check-levels checks
)";

// The defaults describe a plain run: every level searched, nothing stored, no report written.
struct Args {
  bool check = false, store = false, easeOnly = false;
  std::optional<CivilDate> daily;
  std::string write;
  // The worker count is already filled in before the options are read, so its value alone can't
  // tell whether the user chose it. The daily run needs to know.
  bool workersGiven = false;
  std::optional<LevelId> level;
  SearchSettings search;
  std::string report;
};

template <class T>
T number(const std::string& option, const std::string& text) {
  // The conversion has to use up the whole text, so "20s" and "" are refused, as is a leading
  // space or plus sign. The finite test is for doubles, where "inf" and "nan" would convert
  // without error.
  T v{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(v)))
    throw std::invalid_argument(option + " expects a finite number, not \"" + text + "\"");
  return v;
}

// Reads from left to right, so a repeated option takes its last value. Everything wrong with the
// options is thrown as invalid_argument, which main answers with the usage text.
Args parse(int argc, char** argv) {
  Args a;
  // The core count may be reported as 0 when it is unknown, hence the floor of one worker.
  a.search.workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 1; i < argc; ++i) {
    const std::string o = argv[i];
    // Moves i on to the value, so the loop's own step then passes over it. The next word is taken
    // whatever it looks like, even if it starts with dashes.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(o + " needs a value");
      return argv[++i];
    };
    if (o == "--check-levels") {
      a.check = true;
    } else if (o == "--store") {
      a.store = true;
    } else if (o == "--level") {
      const std::string v = value();
      const auto dash = v.find('-');
      if (dash == std::string::npos) throw std::invalid_argument("--level expects MAP-LEVEL, e.g. 2-3");
      // Users count from 1 and LevelId from 0: "2-3" becomes map 1, level 2. Whether such a level
      // exists is only found out once the game is up, in chosen.
      a.level = LevelId{number<int>(o, v.substr(0, dash)) - 1, number<int>(o, v.substr(dash + 1)) - 1};
    } else if (o == "--budget") {
      a.search.budgetSeconds = number<double>(o, value());
    } else if (o == "--attempts") {
      // Never below 1, since solve reads a count above zero as the sign that attempts, not
      // seconds, are the budget.
      a.search.attemptBudget = std::max(1L, number<long>(o, value()));
    } else if (o == "--workers") {
      a.search.workers = std::max(1, number<int>(o, value()));
      a.workersGiven = true;
    } else if (o == "--sample") {
      a.search.randomSample = std::max(1, number<int>(o, value()));
    } else if (o == "--daily") {
      const std::string v = value();
      a.daily = CivilDate::parse(v);
      if (!a.daily) throw std::invalid_argument("--daily expects a date YYYY-MM-DD, not \"" + v + "\"");
    } else if (o == "--write") {
      a.write = value();
    } else if (o == "--hand") {
      // Zero is let through here, unlike for the other counts.
      a.search.hand.attempts = std::max(0, number<int>(o, value()));
    } else if (o == "--ease") {
      a.easeOnly = true;
    } else if (o == "--report") {
      a.report = value();
    } else if (o == "--help" || o == "-h") {
      std::cout << kUsage;
      std::exit(0);
    } else {
      throw std::invalid_argument("unknown option \"" + o + "\"");
    }
  }
  // Tested after the loop because the two options may come in either order.
  if (!a.write.empty() && !a.daily) throw std::invalid_argument("--write goes with --daily");
  return a;
}

int check() {
  const auto problems = checkLevels(SLINGFALL_ASSET_DIR);
  for (const LevelProblem& p : problems) std::printf("%s: %s\n", p.file.c_str(), p.problem.c_str());
  if (problems.empty()) std::printf("every level file is sound\n");
  return problems.empty() ? 0 : 1;
}

// Shots are compared by their text, so two that are written alike count as the same even if their
// numbers differ further down. The counts are compared first, which keeps the index below within
// both lists.
bool sameAs(const std::optional<Solution>& known, const LevelResult& r) {
  if (!known || known->score != r.best.score || known->stars != r.best.stars ||
      known->shots.size() != r.bestShots.size())
    return false;
  for (std::size_t i = 0; i < r.bestShots.size(); ++i)
    if (shotText(known->shots[i]) != shotText(r.bestShots[i])) return false;
  return true;
}

// Shares are kept from 0 to 1 and shown as percent: a margin of 0.85 prints as 85%. The shots are
// printed as --shot arguments, in the order they are thrown.
void print(const LevelResult& r) {
  std::printf("%s: %s", r.level.name().c_str(), r.cleared ? "cleared" : "no clear found");
  if (r.cleared)
    std::printf(" with %d of %d birds at fewest; best score %u of %u, %d stars", r.fewestBirds, r.birds, r.best.score,
                r.reference, r.best.stars);
  if (r.best.cleared)
    std::printf("; %.0f%% of slightly-off replays clear, %s", 100 * r.margin, r.sturdy ? "sturdy" : "NOT sturdy");
  std::printf("; a hand clears %.0f%%; random clears %d/%d (%d with 3 stars); %ld attempts in %.1f s\n  best:",
              100 * r.handEase, r.randomClears, r.randomSample, r.randomThreeStars, r.attempts, r.seconds);
  for (const Shot& s : r.bestShots) std::printf(" --shot %s", shotText(s).c_str());
  std::printf("\n");
  // Shows each level as soon as it is done, also when the output goes to a pipe or a file, where
  // it would otherwise wait in the buffer.
  std::fflush(stdout);
}

// The game's own list decides which levels exist, so an unknown one ends the run with a message
// before any attempt is played.
std::vector<LevelId> chosen(HeadlessGame& game, const Args& a) {
  std::vector<LevelId> levels = game.levels();
  if (!a.level) return levels;
  if (std::find(levels.begin(), levels.end(), *a.level) == levels.end())
    throw std::invalid_argument("there is no level " + a.level->name());
  return {*a.level};
}

int ease(const Args& a) {
  HeadlessGame game;
  HandTrial hand = a.search.hand;
  // The hand trial has a worker count of its own, which --workers doesn't set, so it is copied
  // over here.
  hand.workers = a.search.workers;
  for (LevelId level : chosen(game, a)) {
    const std::optional<Solution> known = readSolution(solutionFile(levelsFolder(), level));
    // A level without a stored line gets 0 without playing. The note at the end of its row tells
    // it from a line that was tried and never cleared.
    const double share = known ? handEase(game, level, known->shots, hand) : 0;
    std::printf("%s: a hand clears %.0f%% of %d attempts%s\n", level.name().c_str(), 100 * share, hand.attempts,
                known ? "" : " (no stored line)");
    std::fflush(stdout);
  }
  return 0;
}

int solve(const Args& a) {
  HeadlessGame game;
  const std::vector<LevelId> levels = chosen(game, a);
  const auto start = std::chrono::steady_clock::now();
  std::vector<LevelResult> results;
  for (LevelId level : levels) {
    const auto file = solutionFile(levelsFolder(), level);
    // The stored solution is read before the search and used twice: handed to the search, and
    // afterwards compared with the result to see whether the file has to change.
    const std::optional<Solution> known = readSolution(file);
    LevelResult r = searchLevel(game, level, a.search, known);
    print(r);
    // Without a clear there is nothing worth keeping, and an unchanged result leaves the file
    // untouched.
    if (a.store && r.best.cleared && !sameAs(known, r)) {
      writeSolution(file, {r.bestShots, r.best.score, r.best.stars});
      std::printf("  stored in %s\n", file.string().c_str());
    }
    // The result is moved away, so printing and storing have to come before this.
    results.push_back(std::move(r));
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%zu levels in %.1f s on %d workers\n", results.size(), seconds, a.search.workers);
  char budget[64];
  // The same choice the options imply: an attempt count, once given, is what the report names, and
  // the seconds are left out.
  if (a.search.attemptBudget > 0)
    std::snprintf(budget, sizeof budget, "%ld attempts", a.search.attemptBudget);
  else
    std::snprintf(budget, sizeof budget, "%g s", a.search.budgetSeconds);
  if (!a.report.empty()) writeReport(a.report, results, {budget, a.search.hand});
  return 0;
}

}  // namespace

// On one core, as the game makes it, unless --workers says otherwise.
int daily(const Args& a) {
  DailySettings settings;
  // Without the test, the default of all cores set in parse would be used here.
  settings.workers = a.workersGiven ? a.search.workers : 1;
  const auto start = std::chrono::steady_clock::now();
  // Progress goes to stderr and returns to the start of its line each time, so stdout holds only
  // the result. Candidates count from 0 and are shown from 1; the line feed after the call ends
  // the progress line.
  const MadeDaily made = makeDaily(*a.daily, settings, [](int candidate, double share) {
    std::fprintf(stderr, "\rcandidate %d: %3.0f%%", candidate + 1, 100 * share);
  });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fprintf(stderr, "\n");
  int status = 0;
  if (!a.write.empty()) {
    // Written first and then checked from disk, so the check reads the very file the user gets.
    // The file stays there when problems are found; only the exit status tells.
    writeWholeFile(a.write, levelFileText(made.design));
    for (const LevelProblem& p : checkLevelFile(SLINGFALL_ASSET_DIR, a.write)) {
      std::printf("%s: %s\n", p.file.c_str(), p.problem.c_str());
      status = 1;
    }
  }
  std::printf("daily %s: candidate %d, %s with %d of %zu birds, score %u of %u, %d stars\n", made.date.text().c_str(),
              made.candidate + 1, made.outcome.cleared ? "cleared" : "NOT cleared", made.outcome.birdsUsed,
              made.design.birds.size(), made.outcome.score, made.design.score, made.outcome.stars);
  std::printf("solution:");
  for (const Shot& s : made.proof) std::printf(" %s", shotText(s).c_str());
  std::printf("\nrating: %s\n", made.rating.text().c_str());
  std::printf("%ld attempts in %.1f s on %d workers\n", made.attempts, seconds, settings.workers);
  // A level that was not cleared fails the run whatever the file check said; a cleared one passes
  // that check's status on.
  return made.outcome.cleared ? status : 1;
}

int main(int argc, char** argv) {
  try {
    const Args a = parse(argc, argv);
    // The first mode that applies wins: with --daily, the options --check-levels and --ease have
    // no effect.
    if (a.daily) return daily(a);
    if (a.check) return check();
    return a.easeOnly ? ease(a) : solve(a);
  } catch (const std::invalid_argument& e) {
    // This handler has to stand before the general one, which would also catch invalid_argument.
    // Status 2 marks a wrong call, 1 a run that failed.
    std::cerr << "slingfall-solve: " << e.what() << "\n" << kUsage;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "slingfall-solve: " << e.what() << "\n";
    return 1;
  }
}
