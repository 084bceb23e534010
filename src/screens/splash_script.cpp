/*
 * Shows the title, waits, then changes scene. `awake` registers the instance and checks the two
 * fields that `SplashUI` dereferences, and `start` shows them and begins `DelayHome`. `LoadLevel`
 * stands apart from this sequence and loads by index over many frames.
 */
#include "screens/splash_script.h"

#include <string>

#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/setup_error.h"
#include "screens/loading_script.h"
#include "screens/screen_instance.h"

void SpalshScript::describe(eng::ClassBuilder<SpalshScript>& b) {
  b.field("SplashPanel", &SpalshScript::SplashPanel)
      .field("Title", &SpalshScript::Title)
      .op("SplashUI", &SpalshScript::SplashUI)
      .op("LoadLevel", &SpalshScript::LoadLevel);
}

void SpalshScript::awake() {
  Instance(engine()) = this;
  eng::requireField(*this, SplashPanel, "SplashPanel");
  eng::requireField(*this, Title, "Title");
}

void SpalshScript::start() {
  SplashUI();
  StartCoroutine(DelayHome());
}

void SpalshScript::SplashUI() {
  SplashPanel->setActive(true);
  Title->setActive(true);
}

// The overlay goes up before the load is asked for. Its instance is looked up only after the wait,
// so a scene without one throws then, not at the start.
eng::Routine SpalshScript::DelayHome() {
  co_await eng::seconds(kSplashSeconds);
  screenInstance(LoadingSceneScript::Instance(engine())).LoadingUI();
  engine().scenes().LoadScene(kHomeScene);
}

void SpalshScript::LoadLevel(int scIndex) { StartCoroutine(LoadAsy(scIndex)); }

eng::Routine SpalshScript::LoadAsy(int scIndex) {
  const auto load = engine().scenes().LoadSceneAsync(scIndex);
  // Gives the frame back after each look, so the game keeps running while the scene loads.
  while (!load->isDone) {
    engine().log().line(std::to_string(load->progress));
    co_await eng::nextFrame();
  }
}
