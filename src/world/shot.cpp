/*
 * Converts shots between text and Shot values: parseShots splits a line at whitespace and passes
 * each word to parseShot, while shotText writes a form that parseShot reads.
 */
#include "world/shot.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "platform/number_text.h"

namespace {

// Finite only: a pull or tap time of inf or nan would send the bird nowhere for ever.
bool parseFloat(std::string_view s, float& out) {
  auto [end, ec] = eng::readNumber(s.data(), s.data() + s.size(), out);
  // Requiring the read to reach the end of the slice rejects trailing text, as in "1.5x".
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

std::optional<Shot> parseShot(const std::string& text) {
  Shot shot;
  std::string_view s = text;
  if (auto at = s.find('@'); at != std::string_view::npos) {
    float t = 0;
    if (!parseFloat(s.substr(at + 1), t) || t < 0) return std::nullopt;
    shot.tapAfter = t;
    s = s.substr(0, at);
  }
  auto comma = s.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  if (!parseFloat(s.substr(0, comma), shot.dx) || !parseFloat(s.substr(comma + 1), shot.dy)) return std::nullopt;
  return shot;
}

std::string shotText(const Shot& shot) {
  char buf[64];
  // Rounding loses detail: a tap of 1.184 is written as 1.18.
  if (shot.tapAfter)
    std::snprintf(buf, sizeof buf, "%.3f,%.3f@%.2f", shot.dx, shot.dy, *shot.tapAfter);
  else
    std::snprintf(buf, sizeof buf, "%.3f,%.3f", shot.dx, shot.dy);
  return buf;
}

std::optional<std::vector<Shot>> parseShots(const std::string& text) {
  std::vector<Shot> shots;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    auto shot = parseShot(word);
    // One malformed word discards the whole line, whereas blank text gives an empty list.
    if (!shot) return std::nullopt;
    shots.push_back(*shot);
  }
  return shots;
}
