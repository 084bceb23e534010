#pragma once
// The home screen: Play into the map screen, the sound and music switches,
// sharing, and erasing all progress once the player has confirmed it.
#include "platform/reflection.h"
#include "world/foundation.h"

class HomeScript : public eng::Component {
  ENG_COMPONENT(HomeScript, eng::Component)
  static eng::Ref<HomeScript>& Instance(eng::Engine& engine) { return registeredInstance<HomeScript>(engine); }
  eng::Ref<eng::GameObject> HomePanel;
  eng::Ref<eng::GameObject> SoundButton;  // child 0 shown while sound is on, child 1 while off
  eng::Ref<eng::GameObject> MusicButton;  // the same for the music
  eng::Ref<eng::GameObject> ResetPanel;   // "Erase all progress?"
  eng::Ref<eng::GameObject> QuitPanel;    // asked by the back action here

  void awake() override;
  // Reads the stored switches, then opens the screen.
  void start() override;
  void HomeUI();
  void play();
  void Sound();
  void Music();
  void Share();
  void ResetDatabase();
  // The reset button only asks; Yes erases.
  void AskReset();
  void ResetYes();
  void ResetNo();
  void AskQuit();
  void QuitYes();
  void QuitNo();

  static void describe(eng::ClassBuilder<HomeScript>& b);
};
