#pragma once
// Numbers read from text and written to it as <charconv> does. Emscripten's
// libc++ 13 has only its integer overloads; the floating ones are met here by
// the C library, in the "C" locale the program never leaves.
#include <charconv>
#include <concepts>
#include <string>

namespace eng {

template <std::integral T>
std::from_chars_result readNumber(const char* first, const char* last, T& value) {
  return std::from_chars(first, last, value);
}
std::from_chars_result readNumber(const char* first, const char* last, float& value);
std::from_chars_result readNumber(const char* first, const char* last, double& value);

// The shortest text that reads back as `value`, fixed or scientific, whichever is shorter.
std::string shortestText(double value);

// The C library's way, which the functions above take where <charconv> lacks
// floating numbers; here for every build, so the desktop's tests hold it to the standard's.
namespace portable {
std::from_chars_result readNumber(const char* first, const char* last, float& value);
std::from_chars_result readNumber(const char* first, const char* last, double& value);
std::string shortestText(double value);
}  // namespace portable

}  // namespace eng
