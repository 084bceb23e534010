#pragma once
// A day of the calendar, as the daily level is named and seeded by: the same
// number for the same date on every machine, whatever its time zone or locale.
#include <cstdint>
#include <optional>
#include <string>

struct CivilDate {
  int year = 1970, month = 1, day = 1;

  // Days since 1970-01-01, negative before it.
  std::int64_t dayNumber() const;
  static CivilDate fromDayNumber(std::int64_t days);
  // "YYYY-MM-DD".
  std::string text() const;
  // Only a date that exists, written as "YYYY-MM-DD".
  static std::optional<CivilDate> parse(const std::string& text);
  // Today where the player is.
  static CivilDate today();
  auto operator<=>(const CivilDate&) const = default;
};
