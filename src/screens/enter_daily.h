#pragma once
// Starts a daily level the way a level button starts a map's: its entry is made
// at run time rather than found in a map's tree, and its progress is kept by date.
#include <cstdint>
#include <string>

#include "platform/engine.h"

// `entry` holds the level; it stands before the scenery of map `look` (any number: it wraps).
void EnterDaily(eng::Engine& engine, eng::GameObject& entry, const std::string& date, std::int32_t look);
