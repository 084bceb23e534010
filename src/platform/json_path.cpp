/*
 * Spells a path out by collecting its steps from the last one up through parent_, then writing
 * them top first, so {top, "objects", 0} gives "/objects/0".
 */
#include "platform/json_path.h"

#include <vector>

namespace eng {

std::string JsonPath::str() const {
  std::vector<const JsonPath*> steps;
  for (const JsonPath* p = this; p; p = p->parent_) steps.push_back(p);
  std::string text;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    const JsonPath& step = **it;
    if (!step.parent_) {
      text += step.key_;  // the top, or a path given as text
      continue;
    }
    text += '/';
    text += step.index_ == kNoIndex ? std::string(step.key_) : std::to_string(step.index_);
  }
  return text.empty() ? "/" : text;
}

}  // namespace eng
