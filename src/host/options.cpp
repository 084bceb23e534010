/*
 * Turns the words of the command line into an Options value, or throws a UsageError whose message
 * names the option at fault. Two tables tie each spelling to a handler, one for plain flags and
 * one for options that take the next word as their value. The words are handled from left to
 * right, so a repeated single value replaces the earlier one, while shots and presses pile up in
 * the order given. The helpers convert and check one value each.
 */
#include "host/options.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/number_text.h"

namespace {

template <class T>
T number(const std::string& option, const std::string& text) {
  T value{};
  auto [end, ec] = eng::readNumber(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up: for "12px" reading stops at the p, short of the end, and the
  // value is refused rather than cut to 12.
  if (ec != std::errc() || end != text.data() + text.size())
    throw UsageError(option + " expects a number, not \"" + text + "\"");
  // Keeps infinity and NaN out of the options, where later comparisons with them would mislead.
  // The test is compiled for floating-point types alone, as integers have no such values.
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) throw UsageError(option + " expects a finite number, not \"" + text + "\"");
  return value;
}

// Frame times outside this range are typing slips, or would stall or skip the physics.
constexpr float kMinDt = 1e-4f, kMaxDt = 1;

void frameTime(const std::string& option, const std::string& text, Options& o) {
  o.dt = number<float>(option, text);
  // Both ends of the range are accepted. The value is already stored here, but a refusal throws
  // out of parseOptions, so the half-filled Options never reaches the caller.
  if (!(*o.dt >= kMinDt && *o.dt <= kMaxDt))
    throw UsageError(option + " expects seconds from 0.0001 to 1, not \"" + text + "\"");
}

// Appends, so shots are played in command-line order. The length of this list is also what a later
// --press records as the number of shots before it.
void shot(const std::string& option, const std::string& text, Options& o) {
  auto s = parseShot(text);
  if (!s) throw UsageError(option + " expects finite numbers DX,DY or DX,DY@T, not \"" + text + "\"");
  o.shots.push_back(*s);
}

// The comparison is case-sensitive, so "end.PNG" is refused. A bare ".png" is refused too, since
// the filesystem library takes it for a name without an extension.
void screenshot(const std::string& option, const std::string& text, Options& o) {
  if (std::filesystem::path(text).extension() != ".png")
    throw UsageError(option + " writes PNG files: the name must end in .png, not \"" + text + "\"");
  o.screenshot = text;
}

// An empty scene, data folder or log name means "not given" to the program, so an empty value
// passed on would quietly select the default.
std::string nonEmpty(const std::string& option, const std::string& text) {
  if (text.empty()) throw UsageError(option + " needs a non-empty value");
  return text;
}

// "WxH", each side at least 1.
void windowSize(const std::string& option, const std::string& text, Options& o) {
  // Splits at the first x: "1280x720" gives 1280 and 720, while "10x20x30" leaves "20x30" for the
  // height, which number refuses.
  auto x = text.find('x');
  if (x == std::string::npos) throw UsageError(option + " expects WIDTHxHEIGHT, not \"" + text + "\"");
  o.windowWidth = number<int>(option, text.substr(0, x));
  o.windowHeight = number<int>(option, text.substr(x + 1));
  if (o.windowWidth < 1 || o.windowHeight < 1) throw UsageError(option + " expects a size of at least 1x1");
}

CivilDate date(const std::string& option, const std::string& text) {
  const auto d = CivilDate::parse(text);
  if (!d) throw UsageError(option + " expects a date YYYY-MM-DD, not \"" + text + "\"");
  return *d;
}

// "M-L", both from 1, as the buttons show them.
Options::LevelChoice levelChoice(const std::string& option, const std::string& text) {
  // Splits at the first dash and turns the counts from 1 into indices from 0: "2-3" becomes map 1,
  // level 2. There is no upper bound here, as the parser does not know how many maps and levels
  // exist.
  auto dash = text.find('-');
  if (dash == std::string::npos) throw UsageError(option + " expects MAP-LEVEL, e.g. 2-3, not \"" + text + "\"");
  const int map = number<int>(option, text.substr(0, dash));
  const int level = number<int>(option, text.substr(dash + 1));
  if (map < 1 || level < 1) throw UsageError(option + " counts maps and levels from 1, not \"" + text + "\"");
  return {map - 1, level - 1};
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
  Options o;
  using Flag = std::function<void()>;
  using Valued = std::function<void(const std::string& option, const std::string& value)>;
  // The handlers hold o by reference, so both tables are built anew for each call and must not
  // outlive it.
  const std::map<std::string, Flag> flags = {
      {"--help", [&] { o.help = true; }},
      {"-h", [&] { o.help = true; }},
      {"--version", [&] { o.version = true; }},
      {"--headless", [&] { o.headless = true; }},
      {"--sound", [&] { o.sound = true; }},
      {"--fullscreen", [&] { o.fullscreen = true; }},
      {"--until-result", [&] { o.untilResult = true; }},
  };
  const std::map<std::string, Valued> valued = {
      {"--scene", [&](auto& opt, auto& v) { o.scene = nonEmpty(opt, v); }},
      {"--frames",
       [&](auto& opt, auto& v) {
         o.frames = number<long>(opt, v);
         // A negative count reads well as a number, so it needs a test of its own; zero is
         // allowed.
         if (*o.frames < 0) throw UsageError(opt + " expects a count of zero or more");
       }},
      {"--dt", [&](auto& opt, auto& v) { frameTime(opt, v, o); }},
      {"--seed", [&](auto& opt, auto& v) { o.seed = number<unsigned>(opt, v); }},
      {"--data-dir", [&](auto& opt, auto& v) { o.dataDir = nonEmpty(opt, v); }},
      {"--log", [&](auto& opt, auto& v) { o.logFile = nonEmpty(opt, v); }},
      {"--window", [&](auto& opt, auto& v) { windowSize(opt, v, o); }},
      {"--screenshot", [&](auto& opt, auto& v) { screenshot(opt, v, o); }},
      {"--shot", [&](auto& opt, auto& v) { shot(opt, v, o); }},
      {"--level", [&](auto& opt, auto& v) { o.level = levelChoice(opt, v); }},
      {"--daily", [&](auto& opt, auto& v) { o.daily = date(opt, v); }},
      {"--make-daily", [&](auto& opt, auto& v) { o.makeDaily = date(opt, v); }},
      {"--press",
       [&](auto& opt, auto& v) {
         auto press = parsePress(v);
         if (!press) throw UsageError(opt + " expects NAME or NAME@T, not \"" + v + "\"");
         // Ties the press to its place among the shots. In "--shot A --press X --shot B", with A
         // and B as shots, X gets 1: it waits until one shot is over, and the second shot waits
         // for X.
         press->shotsBefore = o.shots.size();
         o.presses.push_back(*press);
       }},
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (auto f = flags.find(a); f != flags.end()) {
      f->second();
    } else if (auto v = valued.find(a); v != valued.end()) {
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      // Steps past the value so that the loop does not read it as an option. The word is taken as
      // it stands, even with a leading dash, which lets "--shot -3,1" pass a negative pull.
      v->second(a, args[++i]);
    } else {
      // Also reached when --help came earlier in the list, because the caller looks at the help
      // flag after the whole line has been parsed.
      throw UsageError("unknown option \"" + a + "\"");
    }
  }
  // Checked after the loop, so the two are refused together in either order.
  if (o.level && o.daily) throw UsageError("--level and --daily each enter a level: give one");
  return o;
}

// The defaults named in this text are kept elsewhere: the window size in Options, the press delay
// in Press and the start scenes in program.cpp. A change there has to be repeated here by hand.
const char* usageText() {
  return R"(Usage: slingfall [options]

  --scene NAME      start in the scene assets/scenes/NAME.json (default
                    SplashScene, or HomeScene with --level; Playground is the
                    hand-placed level)
  --level M-L       enter level L of map M (from 1) as its button does, locked or
                    not, skipping the splash
  --daily YYYY-MM-DD
                    enter that date's daily level as --level enters a level;
                    the level is made first (up to a minute) unless it is kept
  --make-daily YYYY-MM-DD
                    only make that date's level and print how far on, then the
                    made level (what the game runs to make one)
  --press NAME[@T]  press the visible button whose object is NAME (or a path from
                    an ancestor, e.g. PausePanel/ResumeButton) T seconds (0.5)
                    after the start or the previous press or shot (repeatable);
                    Escape presses the back action
  --headless        run with no window and no sound
  --sound           with --headless, open the sound device all the same (with
                    SDL_AUDIODRIVER=disk the mix is written to SDL_DISKAUDIOFILE)
  --window WxH      open the window this size (default 1280x720); headless, the frame's pixels
  --fullscreen      fill the screen
  --screenshot FILE write the last frame to FILE as a PNG (F12 writes one to
                    screenshots/ in the data folder at any time)
  --frames N        stop after N frames
  --shot DX,DY[@T]  play a shot: pull the bird DX,DY world units from its rest
                    point and let go; with @T, tap T seconds after the release
                    (repeatable, one per bird)
  --until-result    run until the level is decided and print
                    "result: cleared|failed|undecided score=N", with
                    " stars=S" where the level is rated; without --shot
                    the shots are the player's
  --dt SECONDS      give every frame this much time (repeatable runs)
  --seed N          seed the random source
  --data-dir DIR    keep progress and the log in DIR
  --log FILE        write the log to FILE
  --version         print the version
  --help            print this help
)";
}
