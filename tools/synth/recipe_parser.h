#pragma once
// Recipe JSON to a Recipe, rejecting bad data with a RecipeError that names file, path and problem.
#include <filesystem>
#include <string_view>

#include "recipe.h"

namespace synth {

// source is the name errors give for the text, normally its file.
Recipe parseRecipe(std::string_view text, std::string_view source);
Recipe loadRecipe(const std::filesystem::path& file);

}  // namespace synth
