/*
 * Turns the level results into a Markdown page and a bar plot beside it. The page is put together
 * in memory from a totals line, an explanation and one table row per result, with the notes of the
 * earlier page read back in before that page is replaced. The plot is drawn afterwards into an
 * off-screen SDL surface and saved under the same name with .png, and the page links to it by bare
 * file name, so the two have to stay in one folder.
 */
#include "report.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/sdl/text_font.h"
#include "whole_file.h"

namespace fs = std::filesystem;

namespace {

// Adding 0.5 before the cast rounds to the nearest whole percent: a margin of 0.625 (5 of 8) gives
// 63%.
std::string sturdiness(const LevelResult& r) {
  return std::to_string(static_cast<int>(100 * r.margin + 0.5)) + "%" + (r.sturdy ? "" : " (not sturdy)");
}

// What people wrote under the table of an earlier report, from its "## Notes" on:
// kept, since the table is written anew on every run.
std::string notesOf(const fs::path& markdown) {
  // Only from a file: a device such as /dev/zero reads for ever.
  std::error_code ec;
  // With the error code passed in, a missing file counts as not regular instead of throwing, so a
  // first run simply has no notes.
  if (!fs::is_regular_file(markdown, ec)) return "";
  std::ifstream in(markdown);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  // The match includes the newline before the heading, and that newline is kept in the result. As
  // the table ends in a newline of its own, one blank line separates the two, and it does not grow
  // from run to run.
  const auto notes = text.find("\n## Notes\n");
  return notes == std::string::npos ? "" : text.substr(notes);
}

std::string handWords(const HandTrial& hand) {
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "A hand: %d attempts at the best solution with every pull off as a person's is (standard deviations "
                "of %.0f%% in length, %.0f degrees in angle and %.2f s for a tap); a bird left over once the line is "
                "spent tries its last shot again. The share that clears is the level's ease. ",
                hand.attempts, 100 * hand.error.pullShare, hand.error.angleDegrees, hand.error.tapSeconds);
  return buf;
}

// The twelve cells must stay in the order of the header in reportTable. A level without a clear
// shows "-" for fewest birds and for sturdiness, and 0 for its score, so that a failed try's
// points don't pass for a result.
std::string row(const LevelResult& r) {
  char buf[512];
  std::string shots;
  for (const Shot& s : r.bestShots) shots += (shots.empty() ? "" : " ") + shotText(s);
  std::snprintf(buf, sizeof buf,
                "| %s | %d | %s | %s | %u / %u | %d | %s | %.0f%% | %.0f%% (%d/%d) | %d | %ld | `%s` |\n",
                r.level.name().c_str(), r.birds, r.cleared ? "yes" : "no",
                r.cleared ? std::to_string(r.fewestBirds).c_str() : "-", r.best.cleared ? r.best.score : 0u,
                r.reference, r.best.stars, r.best.cleared ? sturdiness(r).c_str() : "-", 100 * r.handEase,
                100 * r.randomShare(), r.randomClears, r.randomSample, r.randomThreeStars, r.attempts, shots.c_str());
  return buf;
}

// Each map its own colour, as the maps' looks differ.
const SDL_Color kMapColours[] = {{88, 160, 64, 255}, {226, 170, 70, 255}, {90, 150, 215, 255}};

// Draws on a surface and with a font that it only borrows: drawDifficultyPlot creates and releases
// both.
struct Plot {
  SDL_Surface* surface;
  TTF_Font* font;

  void fill(int x, int y, int w, int h, SDL_Color c) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(surface, &r, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
  }
  void text(const std::string& s, int x, int y, bool centred = false) {
    // Without a font the labels are left out and the bars are still drawn.
    if (!font) return;
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, s.c_str(), {50, 50, 50, 255});
    if (!t) return;
    // When centred, x is the middle of the text: a label 40 wide at x = 100 starts at 80.
    SDL_Rect at{centred ? x - t->w / 2 : x, y, t->w, t->h};
    SDL_BlitSurface(t, nullptr, surface, &at);
    SDL_FreeSurface(t);
  }
};

}  // namespace

// Rows keep the order of the results, and the last one ends in a newline, which the notes appended
// by writeReport rely on.
std::string reportTable(const std::vector<LevelResult>& results) {
  std::string out =
      "| Level | Birds | Clear found | Fewest birds | Best score / reference | Stars | Slightly-off replays that clear "
      "| A hand's attempts that clear | Random shots that clear | Random clears with 3 stars | Attempts | Best "
      "solution "
      "|\n"
      "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const LevelResult& r : results) out += row(r);
  return out;
}

void drawDifficultyPlot(const fs::path& png, const std::vector<LevelResult>& results) {
  constexpr int kW = 1000, kH = 420, kLeft = 70, kRight = 20, kTop = 40, kBottom = 60;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) throw std::runtime_error("no surface for the plot");
  // TTF may already be running, so it is started only if needed. A failure here, or a font that
  // isn't found, costs the labels and not the plot.
  const bool fonts = TTF_WasInit() || TTF_Init() == 0;
  const std::string fontFile = fonts ? eng::findFontFile("DejaVu Sans") : "";
  TTF_Font* font = fontFile.empty() ? nullptr : TTF_OpenFont(fontFile.c_str(), 14);
  Plot p{surface.get(), font};
  p.fill(0, 0, kW, kH, {255, 255, 255, 255});
  // The area for the bars: 420 - 40 - 60 = 320 high and 1000 - 70 - 20 = 910 wide.
  const int plotH = kH - kTop - kBottom, plotW = kW - kLeft - kRight;
  for (int pct = 0; pct <= 100; pct += 25) {
    // y grows downwards, so a share is taken off the bottom edge: 25% lies at 40 + 320 - 80 = 280.
    const int y = kTop + plotH - plotH * pct / 100;
    p.fill(kLeft, y, plotW, 1, {220, 220, 220, 255});
    p.text(std::to_string(pct) + "%", kLeft - 45, y - 8);
  }
  p.text("Share of attempts that clear each level: a hand at the best line (bars), random shots (dark)", kW / 2, 10,
         true);
  const int n = static_cast<int>(results.size());
  // Whole pixels per level: 30 levels get 910 / 30 = 30 each. The bar then starts 5 in and is 20
  // wide, with the dark bar 7 further in and 5 wide. The check keeps an empty list from dividing
  // by zero.
  const int slot = n ? plotW / n : plotW;
  for (int i = 0; i < n; ++i) {
    const LevelResult& r = results[static_cast<std::size_t>(i)];
    const int h = static_cast<int>(plotH * r.handEase);
    const int x = kLeft + i * slot + slot / 6;
    p.fill(x, kTop + plotH - h, slot * 2 / 3, std::max(h, 1), kMapColours[r.level.map % 3]);
    const int random = static_cast<int>(plotH * r.randomShare());
    p.fill(x + slot / 4, kTop + plotH - random, slot / 6, std::max(random, 1), {60, 60, 60, 255});
    // Stars of the best solution as small marks above the bar.
    for (int s = 0; s < r.best.stars; ++s)
      p.fill(x + slot / 3 - 3, kTop + plotH - h - 10 - 9 * s, 6, 6, {60, 60, 60, 255});
    // Every other name sits 18 pixels lower, so that neighbours in narrow slots don't run into
    // each other.
    p.text(r.level.name(), x + slot / 3, kTop + plotH + 8 + (i % 2) * 18, true);
  }
  // Drawn after the bars, so the base line runs unbroken across their feet.
  p.fill(kLeft, kTop + plotH, plotW, 2, {80, 80, 80, 255});
  if (font) TTF_CloseFont(font);
  if (IMG_SavePNG(surface.get(), png.c_str()) != 0) throw std::runtime_error("cannot write " + png.string());
}

void writeReport(const fs::path& markdown, const std::vector<LevelResult>& results, const ReportTotals& totals) {
  fs::path png = markdown;
  png.replace_extension(".png");
  int cleared = 0, threeStars = 0, sturdy = 0;
  long attempts = 0;
  for (const LevelResult& r : results) {
    // The flags count as 0 or 1, so each sum is a number of levels.
    cleared += r.cleared;
    threeStars += r.best.stars == 3;
    sturdy += r.sturdy;
    attempts += r.attempts;
  }
  // Nothing timed: with a budget in attempts the report is the same on every run.
  char head[512];
  std::snprintf(head, sizeof head,
                "# Level report\n\nWritten by `slingfall-solve --report`. %d of %zu levels cleared, %d with three "
                "stars, %d by a sturdy line; %ld attempts, a budget of %s per level.\n\n",
                cleared, results.size(), threeStars, sturdy, attempts, totals.budget.c_str());
  std::ostringstream out;
  out << head << "![Share of a hand's attempts and of random shots that clear each level](" << png.filename().string()
      << ")\n\n"
      << handWords(totals.hand)
      << "Random shots: a fixed sample of shot sequences, one random pull (and tap time) per bird. The best "
         "solution is stored beside each level and replayed by the tests. It is sturdy when its exact replay "
         "agrees under other seeds and most of its replays with every pull slightly off (half a percent in "
         "length, a third of a degree in angle) still clear; the share of those that clear is its margin.\n\n"
      << reportTable(results) << notesOf(markdown);
  // The table first: where it cannot be written, nothing is left beside it.
  writeWholeFile(markdown, out.str());
  // Comes after the page: if the plot fails, the exception leaves a new page whose picture is
  // absent or from an earlier run.
  drawDifficultyPlot(png, results);
}
