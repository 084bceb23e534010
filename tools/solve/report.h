#pragma once
// The solver's findings over all levels: a Markdown table and, beside it, a
// PNG plot of how hard each level is: the share of a hand's attempts at its best
// line that clear it, beside the share of random shots that do.
#include <filesystem>
#include <string>
#include <vector>

#include "search.h"

struct ReportTotals {
  std::string budget;  // per level, as said in words: "20 s", "5000 attempts"
  HandTrial hand;      // what the ease was measured with
};

std::string reportTable(const std::vector<LevelResult>& results);
// Writes FILE.md and FILE.png (the plot the Markdown shows); the notes under an
// earlier table, from a "## Notes" heading on, are kept.
void writeReport(const std::filesystem::path& markdown, const std::vector<LevelResult>& results,
                 const ReportTotals& totals);
void drawDifficultyPlot(const std::filesystem::path& png, const std::vector<LevelResult>& results);
