#pragma once
// Clears the game world of the level being left: the children of the Blocks,
// Birds and Pigs containers and of the added-objects container go at the end
// of the frame, the pig list and the bird queue at once.
namespace eng {
class Engine;
}

void WorldTeardown(eng::Engine& engine);
