/*
 * Reads floating numbers from text and writes the shortest text that reads back. The portable half
 * does this with strtof, strtod and snprintf, shaping their results to <charconv>'s rules; it is
 * built everywhere. The functions outside it use <charconv> where the library has floating
 * support, and forward to portable otherwise.
 */
#include "platform/number_text.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace portable {
namespace {

// parse is strtof or strtod. On failure value is left untouched, and ptr tells how far the text
// was read.
template <class T, class Parse>
std::from_chars_result readWith(const char* first, const char* last, T& value, Parse parse) {
  // Steps over one minus sign, so the checks below see the first character after it.
  const char* digits = first + (first != last && *first == '-');
  // <charconv> takes no leading space or plus sign, and reads "0x1" as 0 followed by "x1".
  if (digits == last || *digits == '+' || *digits == ' ' || (*digits >= '\t' && *digits <= '\r'))
    return {first, std::errc::invalid_argument};
  const bool hex = last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
  // strtod needs a terminated string, which the range need not be. For "0x1" only "0" is copied,
  // so the result is 0 and reading stops at the "x".
  const std::string text(first, hex ? digits + 1 : last);
  char* end = nullptr;
  errno = 0;
  const T read = parse(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  // Carries the stopping place in the copy back to the caller's text.
  const char* stop = first + (end - text.c_str());
  // Past the type's range either way; a subnormal number is still a number.
  if (errno == ERANGE && (std::isinf(read) || read == 0)) return {stop, std::errc::result_out_of_range};
  value = read;
  return {stop, std::errc()};
}

// Digits (d.ddd) and the power of ten of the shortest "%e" form that reads back.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// Expects a finite value other than zero; shortestText deals with the rest first.
Decimal shortestDecimal(double value) {
  std::array<char, 40> text{};
  for (int precision = 0;; ++precision) {
    std::snprintf(text.data(), text.size(), "%.*e", precision, value);
    // Precision 16 means 17 significant digits, enough for any double, so the loop ends there
    // without a check.
    if (precision == 16 || std::strtod(text.data(), nullptr) == value) break;
  }
  Decimal d;
  const char* p = text.data() + (text[0] == '-');
  for (; *p != 'e'; ++p)
    if (*p != '.') d.digits += *p;
  d.exponent = std::atoi(p + 1);
  return d;
}

std::string scientific(const Decimal& d) {
  std::string out = d.digits.substr(0, 1);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  const int power = std::abs(d.exponent);
  return out + (d.exponent < 0 ? "e-" : "e+") + (power < 10 ? "0" : "") + std::to_string(power);
}

// 0.00123 has digits "123" and exponent -3, so two zeros follow "0.". 1500 has "15" and 3, so two
// zeros are added. 12.5 has "125" and 1, so the point goes after two digits.
std::string fixed(const Decimal& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent < 0) return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  if (d.exponent >= count - 1) return d.digits + std::string(static_cast<std::size_t>(d.exponent - count + 1), '0');
  const auto point = static_cast<std::size_t>(d.exponent + 1);
  return d.digits.substr(0, point) + "." + d.digits.substr(point);
}

}  // namespace

std::from_chars_result readNumber(const char* first, const char* last, float& value) {
  return readWith(first, last, value, [](const char* s, char** end) { return std::strtof(s, end); });
}

std::from_chars_result readNumber(const char* first, const char* last, double& value) {
  return readWith(first, last, value, [](const char* s, char** end) { return std::strtod(s, end); });
}

std::string shortestText(double value) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const Decimal d = shortestDecimal(value);
  // A tie goes to fixed: 10000 stays as it is beside "1e+04", while 100000 becomes "1e+05".
  std::string f = fixed(d), s = scientific(d);
  return sign + (s.size() < f.size() ? s : f);
}

}  // namespace portable

#if defined(__cpp_lib_to_chars)

std::from_chars_result readNumber(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
std::from_chars_result readNumber(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
std::string shortestText(double value) {
  std::array<char, 32> text{};
  // to_chars writes no terminator, so the string is built from its end pointer.
  return std::string(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr);
}

#else

std::from_chars_result readNumber(const char* first, const char* last, float& value) {
  return portable::readNumber(first, last, value);
}
std::from_chars_result readNumber(const char* first, const char* last, double& value) {
  return portable::readNumber(first, last, value);
}
std::string shortestText(double value) { return portable::shortestText(value); }

#endif

}  // namespace eng
