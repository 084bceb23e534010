/*
 * Opens a date's level from its stored record when there is one, and otherwise starts the host's
 * maker and polls it every frame. making_ holds the date being waited for; while it is empty,
 * update() does nothing. A finished record is stored and entered, and the scene entry built from
 * it is reused until another date is entered.
 */
#include "daily/daily_script.h"

#include <cstdio>

#include "daily/daily_entry.h"
#include "daily/made_daily.h"
#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/setup_error.h"
#include "platform/store.h"
#include "presentation/label.h"
#include "screens/enter_daily.h"

void DailyScript::describe(eng::ClassBuilder<DailyScript>& b) {
  b.field("DailyPanel", &DailyScript::DailyPanel)
      .field("Progress", &DailyScript::Progress)
      .op("Open", &DailyScript::Open)
      .op("Close", &DailyScript::Close);
}

void DailyScript::awake() {
  eng::requireField(*this, DailyPanel, "DailyPanel");
  eng::requireField(*this, Progress, "Progress");
}

void DailyScript::Open() { OpenDate(CivilDate::today()); }

void DailyScript::Close() { DailyPanel->setActive(false); }

void DailyScript::OpenDate(const CivilDate& date) {
  // Looked up before the maker, so a stored date opens even where no maker is installed.
  if (const auto stored = storedDaily(engine().store(), date)) return enter(*stored);
  DailyPanel->setActive(true);
  DailyMaker* maker = engine().service<DailyMakers>().maker;
  if (!maker) return say("The daily level is made by the desktop game only");
  maker->start(date);
  // Set only once a maker is known to exist, which is why update() dereferences it unchecked.
  making_ = date;
  say("Making the level of " + date.text());
}

void DailyScript::update() {
  if (!making_) return;
  DailyMaker& maker = *engine().service<DailyMakers>().maker;
  const DailyMaker::Status status = maker.poll();
  if (!status.failed.empty()) {
    making_.reset();
    return say("No level today: " + status.failed);
  }
  if (status.made) {
    making_.reset();
    // Stored before the panel is looked at, so closing the panel does not lose the level.
    storeDaily(engine().store(), *status.made);
    if (DailyPanel->activeInHierarchy()) enter(*status.made);
    return;
  }
  // Candidates count from 0: candidate 2 with share 0.456 shows as "layout 3, 46%".
  char text[96];
  std::snprintf(text, sizeof text, "Making the level of %s: layout %d, %.0f%%", making_->text().c_str(),
                status.candidate + 1, 100 * status.share);
  say(text);
}

void DailyScript::enter(const DailyRecord& record) {
  DailyPanel->setActive(false);
  // Entering the same date again keeps the entry already built; another date destroys it first.
  if (!entry_ || entryDate_ != record.date) {
    if (eng::GameObject* old = entry_.get()) old->destroy();
    entry_ = &AddDailyEntry(engine(), designFor(record.date, record.candidate), record.proof);
    entryDate_ = record.date;
  }
  EnterDaily(engine(), *entry_.get(), record.date.text(), dailyLook(record.date));
}

void DailyScript::say(const std::string& text) {
  if (eng::Text* label = labelOf(*Progress.get())) label->text = text;
}
