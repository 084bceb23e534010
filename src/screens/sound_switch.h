#pragma once
// The two switches a player has: sound (the effects, "K_Sound") and music
// ("K_Music"). A switch button's child 0 is the icon shown while on, child 1
// the icon shown while off.
#include <string>
#include <string_view>

namespace eng {
class Engine;
class GameObject;
class Store;
}  // namespace eng

namespace sound_switch {

void showIcons(eng::GameObject* button, bool on);
// The stored text parsed with letter case ignored; anything else but "true" is off.
bool readStored(const eng::Store& store, const std::string& key, std::string_view absent);

// Clicks (heard only while switching off), swaps the icons, shows or hides the
// effects object, flips the switch and stores "True" or "False".
void Sound(eng::Engine& engine, eng::GameObject* button);
// The same for the music alone: the music object plays while it is shown.
void Music(eng::Engine& engine, eng::GameObject* button);
// Music as stored, absent on: the flag, the music object and the icons.
void applyStoredMusic(eng::Engine& engine, eng::GameObject* button);

}  // namespace sound_switch
