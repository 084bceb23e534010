#pragma once
// The tiny tracker: a sequence object whose notes are tokens such as "C5:0.5", "C4+E4+G4:2", "x", "-:1".
#include "json_node.h"
#include "recipe.h"

namespace synth {

Sequence parseSequence(const JsonNode& node);

}  // namespace synth
