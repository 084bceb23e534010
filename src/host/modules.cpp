/*
 * Fills a class registry with the component classes of the platform and the game, and equips an
 * engine with its input, application, physics, audio and video modules.
 */
#include "modules.h"

#include "game_registry.h"
#include "platform/animation.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/sdl/video_module.h"
#include "platform/widgets.h"

void registerAllComponents(eng::ClassRegistry& classes) {
  eng::registerRenderingComponents(classes);
  eng::registerAnimationComponents(classes);
  eng::registerWidgetComponents(classes);
  eng::registerPhysicsComponents(classes);
  eng::registerAudioComponents(classes);
  registerGameComponents(classes);
}

// Sound opens with a window, or headless when asked for: headless alone gives false, headless with
// sound gives true. The headless flag also sends video offscreen and stops it from drawing every
// frame.
HostModules installModules(eng::Engine& engine, const Options& o) {
  auto& input = engine.addModule<eng::Input>();
  engine.addModule<eng::WidgetInput>(engine);
  auto& application = engine.addModule<eng::Application>();
  eng::installPhysics(engine);
  auto& audio = eng::installAudio(engine, !o.headless || o.sound);
  eng::VideoSettings video;
  video.width = o.windowWidth;
  video.height = o.windowHeight;
  video.fullscreen = o.fullscreen;
  video.offscreen = o.headless;
  video.drawEveryFrame = !o.headless;
  return {input, application, audio, eng::installVideo(engine, video)};
}
