#include "level_ranges.h"

#include <charconv>
#include <cstdio>

#include "world/foundation.h"

namespace {

// As Python's format(v, "g") writes it, so the content generator's messages read alike.
std::string g(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// The constant as it is written (11.58), not its float's binary neighbour, so a
// level may stand exactly at the limit the message names.
double asWritten(float v) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  double out = 0;
  std::from_chars(text, end, out);
  return out;
}

}  // namespace

std::string Range::text() const { return std::string(what) + ", [" + g(lo) + ", " + g(hi) + "]"; }

std::optional<std::string> Range::problem(const std::string& path, double v) const {
  if (holds(v)) return std::nullopt;
  return path + ": " + g(v) + " lies outside " + text();
}

LevelRanges levelRanges(double groundTop) {
  const double halfWidth = asWritten(ConstantsVorrel::LEVEL_ORIGINAL_SIZE.x) / 2;
  const double top = asWritten(ConstantsVorrel::LEVEL_ORIGINAL_SIZE.y) / 2;
  return {{"the world's width", -halfWidth, halfWidth},
          {"the world's height", groundTop, top},
          {"a turn either way", -360, 360}};
}
