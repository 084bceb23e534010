/*
 * Asks fontconfig for the installed font closest to a pattern and returns its file path, loading a
 * configuration for each call.
 */
#include "platform/sdl/text_font.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace eng {

std::string findFontFile(const std::string& pattern) {
  std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  if (!config) return {};
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> want(
      FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), FcPatternDestroy);
  if (!want) return {};
  // Both substitutions must come before the match: they fill in the configured rules and the
  // defaults for whatever the pattern leaves out.
  FcConfigSubstitute(config.get(), want.get(), FcMatchPattern);
  FcDefaultSubstitute(want.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(config.get(), want.get(), &result),
                                                                FcPatternDestroy);
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return {};
  // The name belongs to match, so it is copied into the returned string before match is destroyed.
  return reinterpret_cast<const char*>(file);
}

}  // namespace eng
