/*
 * Registers the component classes, then adds the engine modules in frame order and hands back
 * those the host needs. Sound, adverts and video follow the setup's choices.
 */
#include "host/game_setup.h"

#include "host/game_registry.h"
#include "platform/adverts.h"
#include "platform/animation.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/widgets.h"

namespace {

// Engine classes go in first, the game's own last.
void registerAllComponents(eng::ClassRegistry& classes) {
  eng::registerRenderingComponents(classes);
  eng::registerAnimationComponents(classes);
  eng::registerWidgetComponents(classes);
  eng::registerPhysicsComponents(classes);
  eng::registerAudioComponents(classes);
  registerGameComponents(classes);
}

}  // namespace

GameModules setUpGame(eng::Engine& engine, const GameSetup& setup) {
  registerAllComponents(engine.classes());
  auto& input = engine.addModule<eng::Input>();
  auto& widgets = engine.addModule<eng::WidgetInput>(engine);
  auto& application = engine.addModule<eng::Application>();
  eng::installPhysics(engine);
  auto& audio = eng::installAudio(engine, setup.sound);
  if (setup.adverts) eng::installAdverts(engine);
  // Without video settings the pointer stays null, and the tap size below keeps its default.
  eng::Video* video = setup.video ? &eng::installVideo(engine, *setup.video) : nullptr;
  // Where the display tells its density; else its pixels count as density-independent ones.
  if (video)
    if (auto dpi = video->dotsPerInch()) widgets.setMinTapSize(eng::WidgetInput::tapSizeFor(*dpi));
  // The widget module is not handed back; it is kept above only to set its tap size.
  return {input, application, audio, video};
}
