#pragma once
namespace eng {
class ClassRegistry;
}

// Every component class the game's data may name.
void registerGameComponents(eng::ClassRegistry& classes);
