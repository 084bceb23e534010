#pragma once
// The Daily button's screen: today's level, made once per date and kept. While
// the level is being made (off the frame loop, by the host's maker) a panel
// over the map screen shows how far it has come; then the level starts as a
// level button starts one. Closed, or gone with the map screen, the panel waits
// no more: the making goes on and the level is kept for the next press.
#include <optional>
#include <string>

#include "daily/civil_date.h"
#include "platform/reflection.h"

struct DailyRecord;

class DailyScript : public eng::Component {
  ENG_COMPONENT(DailyScript, eng::Component)
  eng::Ref<eng::GameObject> DailyPanel;  // shown while the level is made
  eng::Ref<eng::GameObject> Progress;    // its text

  void awake() override;
  void update() override;
  // Today's level, by the player's local date.
  void Open();
  void OpenDate(const CivilDate& date);
  void Close();

  static void describe(eng::ClassBuilder<DailyScript>& b);

 private:
  void enter(const DailyRecord& record);
  void say(const std::string& text);

  std::optional<CivilDate> making_;
  eng::Ref<eng::GameObject> entry_;
  std::optional<CivilDate> entryDate_;
};
