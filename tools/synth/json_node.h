#pragma once
// A JSON value that knows where it sits in its file, so every complaint names the spot.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace synth {

class JsonNode {
 public:
  // source names the file in errors and must outlive the node.
  JsonNode(const nlohmann::json& value, std::string_view source, std::string path);

  bool isString() const { return value_->is_string(); }
  bool isNumber() const { return value_->is_number(); }
  bool isObject() const { return value_->is_object(); }

  // Fails unless this is an object whose keys are all among the allowed ones: typos don't pass silently.
  void expectObject(std::initializer_list<std::string_view> allowedKeys) const;
  std::optional<JsonNode> find(std::string_view key) const;
  JsonNode at(std::string_view key) const;
  // Array elements; a lone value counts as a one-element array when allowSingle is set.
  std::vector<JsonNode> elements(bool allowSingle = false) const;

  double number(double min, double max) const;
  int integer(int min, int max) const;
  bool boolean() const;
  std::string string() const;

  // A member that may be missing.
  double number(std::string_view key, double fallback, double min, double max) const;
  std::optional<double> optionalNumber(std::string_view key, double min, double max) const;
  int integer(std::string_view key, int fallback, int min, int max) const;

  [[noreturn]] void fail(const std::string& problem) const;

 private:
  [[noreturn]] void failType(std::string_view expected) const;

  const nlohmann::json* value_;
  std::string_view source_;
  std::string path_;
};

}  // namespace synth
