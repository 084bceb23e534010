/*
 * Passes one registry to the registration function of each engine area in turn, so a single call
 * covers animation, audio, physics, rendering and widgets.
 */
#include "platform/platform_components.h"

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/widgets.h"

namespace eng {

void registerPlatformComponents(ClassRegistry& classes) {
  registerAnimationComponents(classes);
  registerAudioComponents(classes);
  registerPhysicsComponents(classes);
  registerRenderingComponents(classes);
  registerWidgetComponents(classes);
}

}  // namespace eng
