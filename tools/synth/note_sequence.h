#pragma once
// The tiny tracker: a sequence object whose notes are tokens such as "C5:0.5", "C4+E4+G4:2", "x", "-:1".
#include <optional>

#include "json_node.h"
#include "recipe.h"

namespace synth {

// patterns is the recipe's object of named note lists, which several voices may share.
Sequence parseSequence(const JsonNode& node, const std::optional<JsonNode>& patterns);

}  // namespace synth
