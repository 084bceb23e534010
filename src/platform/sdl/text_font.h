#pragma once
// Finding an installed font file by name.
#include <string>

namespace eng {

// The file fontconfig matches to a pattern such as "DejaVu Sans:style=Bold";
// empty when it finds none.
std::string findFontFile(const std::string& pattern);

}  // namespace eng
