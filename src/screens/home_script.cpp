/*
 * Drives the home panel: it leads to the map screen, toggles sound and music, shares the game, and
 * puts reset and quit behind a question. start loads the stored switches and then opens the screen
 * through HomeUI, the same way in that level_exit uses when a level is left for home. The Ask
 * methods only open a panel, and the matching Yes method does the deed.
 */
#include "screens/home_script.h"

#include "audio/sound_manager.h"
#include "platform/application.h"
#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/java_bridge.h"
#include "platform/log.h"
#include "platform/setup_error.h"
#include "platform/store.h"
#include "screens/click_sound.h"
#include "screens/level_trees.h"
#include "screens/map_screen.h"
#include "screens/result_screen.h"
#include "screens/screen_instance.h"
#include "screens/sound_switch.h"
#include "world/progress_keys.h"

void HomeScript::describe(eng::ClassBuilder<HomeScript>& b) {
  using H = HomeScript;
  b.field("HomePanel", &H::HomePanel)
      .field("SoundButton", &H::SoundButton)
      .field("MusicButton", &H::MusicButton)
      .field("ResetPanel", &H::ResetPanel)
      .field("QuitPanel", &H::QuitPanel)
      .op("HomeUI", &H::HomeUI)
      .op("play", &H::play)
      .op("Sound", &H::Sound)
      .op("Music", &H::Music)
      .op("Share", &H::Share)
      .op("ResetDatabase", &H::ResetDatabase)
      .op("AskReset", &H::AskReset)
      .op("ResetYes", &H::ResetYes)
      .op("ResetNo", &H::ResetNo)
      .op("AskQuit", &H::AskQuit)
      .op("QuitYes", &H::QuitYes)
      .op("QuitNo", &H::QuitNo);
}

namespace {

// A scene may leave out a confirmation panel: an unset reference is passed over.
void setShown(const eng::Ref<eng::GameObject>& object, bool on) {
  if (eng::GameObject* o = object.get()) o->setActive(on);
}

}  // namespace

void HomeScript::awake() {
  Instance(engine()) = this;
  eng::requireField(*this, HomePanel, "HomePanel");
}

void HomeScript::start() {
  // The stored sound switch goes into SoundManager before HomeUI, which picks the sound icon from
  // SoundManager::IsOn.
  screenInstance(SoundManager::Instance(engine())).isSoundH =
      sound_switch::readStored(engine().store(), progress_keys::Sound(), "false");
  sound_switch::applyStoredMusic(engine(), MusicButton.get());
  HomeUI();
}

// Runs at start and on each return from a level, so it sets the icon and the scenery anew; with no
// trees or no maps the panel opens without scenery.
void HomeScript::HomeUI() {
  sound_switch::showIcons(SoundButton.get(), SoundManager::IsOn(engine()));
  HomePanel->setActive(true);
  // Home stands in the first map's scenery, as at start, whichever level was left to come here.
  if (NewLevelSelectParent* trees = NewLevelSelectParent::Instance(engine()).get())
    if (trees->mapCount() > 0)
      if (eng::GameObject* first = trees->Levels.front().get()) first->setActive(true);
}

void HomeScript::play() {
  result_screen::askForAdvert(engine());
  playClickSound(engine());
  HomePanel->setActive(false);
  screenInstance(NewLevelScript::Instance(engine())).NewLevelUI();
}

void HomeScript::Sound() { sound_switch::Sound(engine(), SoundButton.get()); }

void HomeScript::Music() { sound_switch::Music(engine(), MusicButton.get()); }

void HomeScript::Share() {
  playClickSound(engine());
  // The check has to precede the Java calls below, which need Android's own classes.
  if (!eng::runsOnAndroid()) {
    engine().log().line("Only Android");
    return;
  }
  // Each reference is released as it goes out of use, on a failure too.
  const eng::JavaClass intentClass("android.content.Intent");
  eng::JavaObject intent = intentClass.newObject();
  // Builds a plain-text send intent, which Android hands to an app that accepts such text.
  intent.call("setAction", {intentClass.staticString("ACTION_SEND")});
  intent.call("putExtra", {intentClass.staticString("EXTRA_TEXT"), std::string("share my game")});
  intent.call("setType", {std::string("text/plain")});
  eng::currentActivity().callVoid("startActivity", {&intent});
}

// Empties the whole store, so the sound switch and the closed bird tips go along with the level
// progress. Nothing is asked here; the question belongs to AskReset.
void HomeScript::ResetDatabase() { engine().store().deleteAll(); }

void HomeScript::AskReset() {
  playClickSound(engine());
  setShown(ResetPanel, true);
}

void HomeScript::ResetYes() {
  playClickSound(engine());
  ResetDatabase();
  setShown(ResetPanel, false);
}

void HomeScript::ResetNo() {
  playClickSound(engine());
  setShown(ResetPanel, false);
}

// Plays no click, unlike AskReset: the back action brings this up, not a button.
void HomeScript::AskQuit() { setShown(QuitPanel, true); }

void HomeScript::QuitYes() {
  playClickSound(engine());
  // Without an Application module the press only clicks.
  if (auto* app = engine().module<eng::Application>()) app->Quit();
}

void HomeScript::QuitNo() {
  playClickSound(engine());
  setShown(QuitPanel, false);
}
