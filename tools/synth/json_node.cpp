/*
 * Gives typed, range-checked access to a parsed JSON value and throws instead of returning bad
 * data. Stepping into a member or an element makes a new node with a longer path, and every
 * complaint ends in fail(), which turns source, path and problem into a RecipeError. Nodes point
 * into the parsed document and don't copy it, so the document must stay alive and unmoved while
 * they are in use.
 */
#include "json_node.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "recipe_error.h"

namespace synth {

namespace {

std::string formatRange(double min, double max) {
  std::ostringstream out;
  out << "between " << min << " and " << max;
  return out.str();
}

}  // namespace

JsonNode::JsonNode(const nlohmann::json& value, std::string_view source, std::string path)
    : value_(&value), source_(source), path_(std::move(path)) {}

void JsonNode::expectObject(std::initializer_list<std::string_view> allowedKeys) const {
  if (!isObject()) failType("an object");
  // An empty object passes here; required keys are left to at().
  for (const auto& [key, member] : value_->items()) {
    if (std::find(allowedKeys.begin(), allowedKeys.end(), key) != allowedKeys.end()) continue;
    std::string known;
    for (std::string_view allowed : allowedKeys) known += (known.empty() ? "" : ", ") + std::string(allowed);
    fail("unknown key '" + key + "' (known keys: " + known + ")");
  }
}

// A member whose value is null counts as present: the caller gets a node, and the typed readers
// then reject it.
std::optional<JsonNode> JsonNode::find(std::string_view key) const {
  if (!isObject()) failType("an object");
  const auto it = value_->find(key);
  if (it == value_->end()) return std::nullopt;
  // Looking up "pitch" in the node "$.voices[0]" gives the path "$.voices[0].pitch".
  return JsonNode(*it, source_, path_ + "." + std::string(key));
}

JsonNode JsonNode::at(std::string_view key) const {
  if (auto member = find(key)) return *member;
  fail("missing required key '" + std::string(key) + "'");
}

std::vector<JsonNode> JsonNode::elements(bool allowSingle) const {
  if (!value_->is_array()) {
    // The lone value keeps its own path, without "[0]", so errors match what the file contains.
    if (allowSingle) return {*this};
    failType("an array");
  }
  std::vector<JsonNode> result;
  for (std::size_t i = 0; i < value_->size(); ++i)
    result.emplace_back((*value_)[i], source_, path_ + "[" + std::to_string(i) + "]");
  return result;
}

double JsonNode::number(double min, double max) const {
  if (!isNumber()) failType("a number");
  const double value = value_->get<double>();
  // The test is negated so that a NaN, which fails both comparisons, is rejected too. Both bounds
  // are allowed values.
  if (!(value >= min && value <= max)) {
    std::ostringstream out;
    out << "value " << value << " is out of range: must be " << formatRange(min, max);
    fail(out.str());
  }
  return value;
}

int JsonNode::integer(int min, int max) const {
  // The range check comes first, so the value is known to fit an int before the cast. 3.0 is read
  // as 3, while 3.5 fails.
  const double value = number(min, max);
  if (value != std::floor(value)) fail("expected a whole number");
  return static_cast<int>(value);
}

bool JsonNode::boolean() const {
  if (!value_->is_boolean()) failType("true or false");
  return value_->get<bool>();
}

std::string JsonNode::string() const {
  if (!isString()) failType("a string");
  return value_->get<std::string>();
}

// The fallback covers only a missing key and isn't range-checked itself; a member that is present
// but wrong still fails.
double JsonNode::number(std::string_view key, double fallback, double min, double max) const {
  return optionalNumber(key, min, max).value_or(fallback);
}

std::optional<double> JsonNode::optionalNumber(std::string_view key, double min, double max) const {
  if (auto member = find(key)) return member->number(min, max);
  return std::nullopt;
}

int JsonNode::integer(std::string_view key, int fallback, int min, int max) const {
  if (auto member = find(key)) return member->integer(min, max);
  return fallback;
}

void JsonNode::fail(const std::string& problem) const { throw RecipeError(std::string(source_), path_, problem); }

void JsonNode::failType(std::string_view expected) const {
  fail("expected " + std::string(expected) + ", got " + value_->type_name());
}

}  // namespace synth
