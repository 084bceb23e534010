/*
 * Keeps made levels in the store as JSON text, one key per date. The date is not in the text, so
 * parse() takes it from the caller, who used it for the key.
 */
#include "daily/made_daily.h"

#include "platform/codec.h"
#include "platform/store.h"
#include "world/progress_keys.h"

namespace {

std::string key(const CivilDate& date) { return progress_keys::Daily(date.text()); }

}  // namespace

std::string DailyRecord::text() const {
  eng::Json shots = eng::Json::array();
  for (const Shot& s : proof) shots.push_back(shotText(s));
  return eng::Json{{"candidate", candidate}, {"proof", shots}, {"rating", rating}}.dump();
}

std::optional<DailyRecord> DailyRecord::parse(const CivilDate& date, const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value, which the is_object()
  // check below rejects.
  const eng::Json j = eng::Json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("candidate") || !j["candidate"].is_number_integer() || !j.contains("proof") ||
      !j["proof"].is_array())
    return std::nullopt;
  DailyRecord r{date, j["candidate"].get<int>(), {}, j.value("rating", "")};
  if (r.candidate < 0) return std::nullopt;
  for (const eng::Json& s : j["proof"]) {
    const auto shot = s.is_string() ? parseShot(s.get<std::string>()) : std::nullopt;
    // One unreadable shot rejects the whole record, since a proof with a gap proves nothing.
    if (!shot) return std::nullopt;
    r.proof.push_back(*shot);
  }
  return r;
}

std::optional<DailyRecord> storedDaily(const eng::Store& store, const CivilDate& date) {
  const std::string text = store.getString(key(date), "");
  // Empty text is the default for a missing key.
  return text.empty() ? std::nullopt : DailyRecord::parse(date, text);
}

void storeDaily(eng::Store& store, const DailyRecord& record) { store.setString(key(record.date), record.text()); }
