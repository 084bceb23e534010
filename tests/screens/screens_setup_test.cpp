// A screen whose scene leaves out an object it needs stops the load with a set-up
// error naming the scene, the component and the field, instead of crashing later.
#include <gtest/gtest.h>

#include <string>

#include "platform/setup_error.h"
#include "support/game_fixture.h"
#include "support/mini_level.h"

namespace {

class ScreensSetupTest : public GameTest {};

std::string without(std::string text, const std::string& part) {
  const auto at = text.find(part);
  EXPECT_NE(at, std::string::npos) << part;
  if (at != std::string::npos) text.erase(at, part.size());
  return text;
}

TEST_F(ScreensSetupTest, AMissingPanelIsASetUpErrorNamingSceneComponentAndField) {
  struct Case {
    const char* component;
    const char* field;
    const char* entry;  // as the scene writes it
  } cases[] = {
      {"PlayingScript", "PlayingPanel", R"("PlayingPanel": "Canvas/Playing", )"},
      {"PlayingScript", "GameController", R"("GameController": "Canvas/Controller", )"},
      {"PlayingScript", "blackPanel", R"(, "blackPanel": "Canvas/Black")"},
      {"LevelCompleteScript", "LevelCompletePanel", R"("LevelCompletePanel": "Canvas/Complete", )"},
      {"GameoverScript", "GameoverPanel", R"(, "GameoverPanel": "Canvas/Over")"},
  };
  const std::string level =
      miniLevel(birdAt("Bird1", -9.15f, -2.03f), pieceAt("Pig", "Characters/Pigs/BasicSmall", 5, -3.1f));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    writeAsset("scenes/Broken.json", without(level, c.entry));
    try {
      engine().scenes().loadNow("Broken");
      frames(2);
      ADD_FAILURE() << "no set-up error";
    } catch (const eng::SetupError& e) {
      const std::string message = e.what();
      for (const char* name : {"\"Broken\"", c.component, c.field})
        EXPECT_NE(message.find(name), std::string::npos) << message;
    }
  }
}

}  // namespace
