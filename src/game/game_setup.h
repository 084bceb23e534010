#pragma once
// The engine's facilities as the program sets them up.
#include "options.h"

namespace eng {
class Application;
class Audio;
class ClassRegistry;
class Engine;
class Input;
class Video;
}  // namespace eng

struct HostModules {
  eng::Input& input;
  eng::Application& application;
  eng::Audio& audio;
  eng::Video& video;
};

// Every component class data may name: the engine's and the game's.
void registerAllComponents(eng::ClassRegistry& classes);

// In frame order: input, then the interface that takes presses from it, then
// physics and sound, and drawing last. Throws eng::VideoError when no display opens.
HostModules installModules(eng::Engine& engine, const Options& options);
