#pragma once
// Bad recipe data, reported with the file, the JSON path and the problem.
#include <stdexcept>
#include <string>

namespace synth {

class RecipeError : public std::runtime_error {
 public:
  RecipeError(std::string source, std::string path, std::string problem);

  const std::string& source() const { return source_; }
  const std::string& path() const { return path_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string source_;
  std::string path_;
  std::string problem_;
};

}  // namespace synth
