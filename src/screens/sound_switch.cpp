/*
 * Keeps four things in step for a switch: the SoundManager's flag, the scene object, the button's
 * icons and the stored text. `Sound` and `Music` hand their own flag, object and key to `flip`,
 * which changes them together, while `applyStoredMusic` goes from the stored text to the other
 * three. All three need a SoundManager instance, or `screenInstance` throws.
 */
#include "screens/sound_switch.h"

#include <algorithm>
#include <cctype>

#include "audio/sound_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/store.h"
#include "screens/click_sound.h"
#include "screens/screen_instance.h"
#include "world/progress_keys.h"

namespace sound_switch {

namespace {

const char* stored(bool on) { return on ? "True" : "False"; }

void setShown(const eng::Ref<eng::GameObject>& object, bool on) {
  if (eng::GameObject* o = object.get()) o->setActive(on);
}

// The click first, so that it is heard only while switching off.
void flip(eng::Engine& engine, eng::GameObject* button, bool& flag, const eng::Ref<eng::GameObject>& object,
          const std::string& key) {
  playClickSound(engine);
  // `flag` refers to the SoundManager's own member, so this changes the switch itself; the lines
  // below must come after it to show and store the new state.
  flag = !flag;
  showIcons(button, flag);
  setShown(object, flag);
  engine.store().setString(key, stored(flag));
}

}  // namespace

void showIcons(eng::GameObject* button, bool on) {
  // A switch without a button, or with fewer than two icons, still works: only the icons are left
  // alone.
  if (!button || button->childCount() < 2) return;
  button->child(0).setActive(on);
  button->child(1).setActive(!on);
}

bool readStored(const eng::Store& store, const std::string& key, std::string_view absent) {
  // An absent key takes the text `absent` through the same parse, so the caller's "true" there
  // means on.
  std::string text = store.getString(key, absent);
  // The unsigned char matters: std::tolower is undefined for a negative char.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text == "true";
}

void Sound(eng::Engine& engine, eng::GameObject* button) {
  SoundManager& sound = screenInstance(SoundManager::Instance(engine));
  flip(engine, button, sound.isSoundH, sound.AudioPrefab, progress_keys::Sound());
}

void Music(eng::Engine& engine, eng::GameObject* button) {
  SoundManager& sound = screenInstance(SoundManager::Instance(engine));
  flip(engine, button, sound.isMusicH, sound.MusicPrefab, progress_keys::Music());
}

void applyStoredMusic(eng::Engine& engine, eng::GameObject* button) {
  SoundManager& sound = screenInstance(SoundManager::Instance(engine));
  sound.isMusicH = readStored(engine.store(), progress_keys::Music(), "true");
  setShown(sound.MusicPrefab, sound.isMusicH);
  showIcons(button, sound.isMusicH);
}

}  // namespace sound_switch
