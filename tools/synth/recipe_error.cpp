#include "recipe_error.h"

#include <utility>

namespace synth {

// The base class comes first, so the message is built before the parts are moved away.
RecipeError::RecipeError(std::string source, std::string path, std::string problem)
    : std::runtime_error(source + ": " + path + ": " + problem),
      source_(std::move(source)),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

}  // namespace synth
