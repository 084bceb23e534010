#pragma once
// A tip the first time a bird with a power comes onto the slingshot: a short panel
// with the bird and what a tap does. TipButton closes it, and so does the bird's
// launch, before its power is tapped. A closed tip stays closed (the store keeps
// it) until a reset of the progress brings the tips back. The panel takes no
// presses but its button's, so the bird is pulled as ever beneath it.
#include <string>
#include <tuple>
#include <vector>

#include "platform/reflection.h"
#include "platform/rendering.h"

class BirdVorrel;

struct BirdTip {
  std::string Bird;  // the bird's template name, as a level lists it
  eng::SpriteRef Picture;
  std::string Text;
  static constexpr auto kFields =
      std::tuple{eng::recordField("Bird", &BirdTip::Bird), eng::recordField("Picture", &BirdTip::Picture),
                 eng::recordField("Text", &BirdTip::Text)};
};

class TipScript : public eng::Component {
  ENG_COMPONENT(TipScript, eng::Component)
  eng::Ref<eng::GameObject> TipPanel;
  eng::Ref<eng::GameObject> TipPicture;  // an Image
  eng::Ref<eng::GameObject> TipText;     // a Text
  std::vector<BirdTip> Tips;

  void awake() override;
  void update() override;
  // The tip shown is closed for good.
  void CloseTip();

  static void describe(eng::ClassBuilder<TipScript>& b);

 private:
  // The tip of the bird whose turn it is, if it has one not closed yet.
  const BirdTip* tipForTurn() const;
  void show(const BirdTip& tip, BirdVorrel& bird);
  void close();
  // Stores the tips closed in this attempt once it is decided or left for another,
  // since a write in the middle of a flight would stall the frame. A game quit
  // mid-attempt shows such a tip once more.
  void keepClosed();

  const BirdTip* _shown = nullptr;
  eng::Ref<BirdVorrel> _shownFor;
  eng::Ref<BirdVorrel> _looked;  // the last bird whose tip was looked for
  // Closed since the level was set up, and those not stored yet.
  std::vector<std::string> _closed;
  std::vector<std::string> _unstored;
};
