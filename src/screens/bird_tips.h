#pragma once
// A word on each special bird where it first comes: the first level (in the order
// the maps are played) with that bird shows a panel with its picture and what a
// tap does, until TipButton closes it. A closed tip is stored and does not return;
// a reset of the progress brings it back.
#include <string>
#include <vector>

#include "platform/reflection.h"
#include "platform/rendering.h"

class BirdTipScript : public eng::Component {
  ENG_COMPONENT(BirdTipScript, eng::Component)
  eng::Ref<eng::GameObject> TipPanel;
  eng::Ref<eng::GameObject> TipPicture;  // an Image
  eng::Ref<eng::GameObject> TipWords;    // a label
  // One entry each per special bird: its template's name, its picture and its words.
  std::vector<std::string> Birds;
  std::vector<eng::SpriteRef> Pictures;
  std::vector<std::string> Words;

  void awake() override;
  // TipButton: this tip is read; the next one of the level, if any, takes its place.
  void Close();

  static void describe(eng::ClassBuilder<BirdTipScript>& b);

 private:
  void levelSetUp();
  void showNext();
  std::vector<std::size_t> pending_;  // tips of the level not yet closed, first shown first
};
