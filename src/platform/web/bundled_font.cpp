#include "platform/sdl/text_font.h"

namespace eng {

// The page has no fontconfig: the interface font comes in its files (cmake/web.cmake).
std::string findFontFile(const std::string&) { return "/fonts/interface.ttf"; }

}  // namespace eng
