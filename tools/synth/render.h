#pragma once
// A whole recipe to 16-bit mono PCM at kSampleRate, peak-normalised to the recipe's level.
#include <cstdint>
#include <vector>

#include "recipe.h"

namespace synth {

std::vector<std::int16_t> renderRecipe(const Recipe& recipe);

}  // namespace synth
