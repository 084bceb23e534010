#pragma once
// The one way the engine is set up for the game, for the program and the tests
// alike: the modules in the order the frame needs them, and every component class
// the game's data may name.
#include <optional>

#include "platform/sdl/video_module.h"

namespace eng {
class Application;
class Audio;
class Engine;
class Input;
}  // namespace eng

struct GameSetup {
  bool sound = false;
  // False: the caller installs an advert service of its own (a test that counts requests).
  bool adverts = true;
  // None: nothing is drawn, as in the tests.
  std::optional<eng::VideoSettings> video;
};

struct GameModules {
  eng::Input& input;
  eng::Application& application;
  eng::Audio& audio;
  eng::Video* video;  // null without a display
};

// In frame order: input, then the interface that takes presses from it, the
// program around the game, physics, sound and adverts, and drawing last. Throws
// eng::VideoError when no display opens.
GameModules setUpGame(eng::Engine& engine, const GameSetup& setup);
