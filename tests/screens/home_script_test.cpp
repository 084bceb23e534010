// The home screen, the sound and music switches on it and on the pause screen,
// the reset behind its confirmation, and the splash before it all.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "screens/home_scene_fixture.h"
#include "screens/map_screen.h"
#include "screens/pause_script.h"
#include "screens/playing_script.h"
#include "screens/splash_script.h"
#include "world/progress_keys.h"

namespace {

namespace keys = progress_keys;

// Drives the home, pause and splash scripts by calling their handlers directly, then compares up
// to three views of the outcome: the flag in memory, the text in the progress store and the
// objects shown in the scene. A switch is read from the store as the home scene starts, so a test
// that needs a stored value writes it before openHome. The splash tests load their own scene and
// step it by counted frames, because what they check is when the change of scene happens.
class HomeTest : public HomeSceneTest {};

// The two switches differ when nothing is stored: sound starts off and music starts on. Once a
// value is there, the table accepts "True" and "true" as on, while "FALSE", "yes" and "on" all
// come out as off.
TEST_F(HomeTest, StartUpReadsTheStoredSwitches) {
  struct Case {
    const char* sound;  // nullptr: absent
    const char* music;
    bool soundOn, musicOn;
  } cases[] = {
      {nullptr, nullptr, false, true}, {"True", "False", true, false}, {"true", "FALSE", true, false},
      {"False", "True", false, true},  {"yes", "on", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sound ? c.sound : "absent");
    // Without this the keys written by the previous case would still be there, and a nullptr entry
    // would no longer mean an absent key.
    store().deleteAll();
    if (c.sound) store().setString(keys::Sound(), c.sound);
    if (c.music) store().setString(keys::Music(), c.music);
    openHome();
    EXPECT_TRUE(shown("Canvas/HomeScreen"));
    EXPECT_EQ(SoundManager::Instance(engine())->isSoundH, c.soundOn);
    EXPECT_EQ(shown("Canvas/HomeScreen/SoundButton/On"), c.soundOn);
    EXPECT_EQ(shown("Canvas/HomeScreen/SoundButton/Off"), !c.soundOn);
    EXPECT_EQ(SoundManager::Instance(engine())->isMusicH, c.musicOn);
    EXPECT_EQ(shown("Audio/Music"), c.musicOn);
    EXPECT_EQ(shown("Canvas/HomeScreen/MusicButton/On"), c.musicOn);
  }
}

// Both screens have their own handler for the same switch, so the same two presses are made on
// each, starting from a stored "True": the first must switch off, the second back on.
TEST_F(HomeTest, TheSoundSwitchStoresFalseThenTrueAndClicksOnlyWhenSwitchingOff) {
  struct Case {
    const char* screen;
    const char* button;
  } cases[] = {{"home", "Canvas/HomeScreen/SoundButton"}, {"pause", "Canvas/PausePanel/Window/SoundButton"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    store().setString(keys::Sound(), "True");
    openHome();
    auto press = [&] {
      // Compared as a std::string because the field is a const char*, where == would compare
      // addresses and not text.
      if (std::string(c.screen) == "home")
        HomeScript::Instance(engine())->Sound();
      else
        PauseScript::Instance(engine())->Sound();
    };
    if (std::string(c.screen) == "pause") {
      // The pause screen belongs to a running level, so one is entered before it is opened.
      enterLevel(0, 0);
      PauseScript::Instance(engine())->PauseUI();
    }
    // Silences any click left from getting here, so that the check after the press can only hear
    // the press itself.
    stopClick();
    press();
    EXPECT_TRUE(clicked());
    EXPECT_FALSE(SoundManager::Instance(engine())->isSoundH);
    EXPECT_EQ(store().getString(keys::Sound(), ""), "False");
    EXPECT_FALSE(shown(std::string(c.button) + "/On"));
    EXPECT_TRUE(shown(std::string(c.button) + "/Off"));
    EXPECT_FALSE(SoundManager::Instance(engine())->AudioPrefab->activeSelf());
    // The click of the first press may still be playing, as no frame has run since; left alone, it
    // would be taken for a click of the second press.
    stopClick();
    press();
    EXPECT_FALSE(clicked());
    EXPECT_TRUE(SoundManager::Instance(engine())->isSoundH);
    EXPECT_EQ(store().getString(keys::Sound(), ""), "True");
    EXPECT_TRUE(shown(std::string(c.button) + "/On"));
    EXPECT_TRUE(SoundManager::Instance(engine())->AudioPrefab->activeSelf());
    // Time stands still through it on the pause screen.
    if (std::string(c.screen) == "pause") {
      EXPECT_EQ(engine().time().timeScale(), 0);
    }
  }
}

// The fresh store has no music key, which means music on, so the first press switches off and the
// second on again.
TEST_F(HomeTest, TheMusicSwitchLeavesTheEffectsAlone) {
  openHome();
  // Remembered and compared later, so the test holds whichever state the sound starts in.
  const bool sound = SoundManager::Instance(engine())->isSoundH;
  HomeScript::Instance(engine())->Music();
  EXPECT_FALSE(shown("Audio/Music"));
  EXPECT_EQ(store().getString(keys::Music(), ""), "False");
  EXPECT_EQ(SoundManager::Instance(engine())->isSoundH, sound);
  HomeScript::Instance(engine())->Music();
  EXPECT_TRUE(shown("Audio/Music"));
  EXPECT_EQ(store().getString(keys::Music(), ""), "True");
}

TEST_F(HomeTest, PlayAsksForAnAdvertAndOpensTheMapScreen) {
  openHome();
  HomeScript::Instance(engine())->play();
  EXPECT_EQ(adverts->requested, 1);
  // No frame is run after play, so the two screens have to be swapped within the call itself.
  EXPECT_FALSE(shown("Canvas/HomeScreen"));
  EXPECT_TRUE(shown("Canvas/MapScreen"));
}

TEST_F(HomeTest, ResetErasesEverythingOnlyOnceConfirmed) {
  // One switch, one map lock and one level lock stand for the whole store; the last two use a
  // value above zero so that a lost one can be told from a fresh start.
  store().setString(keys::Sound(), "True");
  store().setInt(keys::Map1(), 2);
  store().setInt(keys::Level(0), 2);
  openHome();
  HomeScript::Instance(engine())->AskReset();
  EXPECT_TRUE(shown("Canvas/HomeScreen/ResetPanel"));
  HomeScript::Instance(engine())->ResetNo();
  EXPECT_FALSE(shown("Canvas/HomeScreen/ResetPanel"));
  // Declining closes the panel and leaves the stored progress as it was.
  EXPECT_EQ(keys::read(store(), keys::Map1()), 2);
  HomeScript::Instance(engine())->AskReset();
  HomeScript::Instance(engine())->ResetYes();
  EXPECT_FALSE(shown("Canvas/HomeScreen/ResetPanel"));
  for (const std::string& key : {keys::Sound(), keys::Map1(), keys::Level(0)})
    EXPECT_EQ(store().getString(key, "absent"), "absent") << key;
  // The switch in memory and its icon keep their state until the next start.
  EXPECT_TRUE(SoundManager::Instance(engine())->isSoundH);
  EXPECT_TRUE(shown("Canvas/HomeScreen/SoundButton/On"));
  HomeScript::Instance(engine())->play();
  const eng::GameObject& maps = *NewLevelScript::Instance(engine())->Maps.get();
  // Map1 held 2 before the reset. With the key gone only the first map shows its first child, the
  // open face, so the map screen follows the erased store and not the earlier progress.
  for (std::size_t m = 0; m < maps.childCount(); ++m) EXPECT_EQ(maps.child(m).child(0).activeSelf(), m == 0) << m;
  // Loading the scene again reads the store afresh; with the sound key erased, the switch falls
  // back to off.
  openHome();
  EXPECT_FALSE(SoundManager::Instance(engine())->isSoundH);
}

TEST_F(HomeTest, ShareOffAndroidOnlyClicks) {
  openHome();
  // A fresh store starts with the sound off, so the flag is turned on by hand for the click to be
  // heard.
  SoundManager::Instance(engine())->isSoundH = true;
  stopClick();
  HomeScript::Instance(engine())->Share();
  EXPECT_TRUE(clicked());
}

TEST_F(HomeTest, TheSplashShowsTheTitleForTwoSecondsThenLoadsHome) {
  engine().scenes().loadNow("SplashScene");
  frames(1);
  EXPECT_TRUE(shown("Canvas/SplashPanel/Title"));
  EXPECT_FALSE(shown("Canvas/LoadingPanel"));
  while (engine().time().time() < SpalshScript::kSplashSeconds - 0.05f) frames(1);
  EXPECT_EQ(engine().scenes().activeSceneName(), "SplashScene");
  EXPECT_FALSE(shown("Canvas/LoadingPanel"));
  // The loop stopped 0.05 seconds short of the limit. Six frames at 60 a second are 0.1 seconds,
  // enough to pass it and finish the load.
  frames(6);
  EXPECT_EQ(engine().scenes().activeSceneName(), "HomeScene");
  // The home screen is opened by the first frame of its scene, just as openHome allows for.
  frames(1);
  EXPECT_TRUE(shown("Canvas/HomeScreen"));
}

TEST_F(HomeTest, LoadLevelLoadsASceneOfTheBuildInTheBackground) {
  engine().scenes().loadNow("SplashScene");
  frames(1);
  SpalshScript::Instance(engine())->LoadLevel(1);
  // The load runs in the background, so the scene changes some frames after the call and not
  // inside it.
  frames(3);
  EXPECT_EQ(engine().scenes().activeSceneName(), engine().scenes().buildOrder().at(1));
}

TEST_F(HomeTest, TheSplashWaitsOnScaledTime) {
  engine().scenes().loadNow("SplashScene");
  engine().time().setTimeScale(0.5f);
  // At half speed 150 frames last 2.5 real seconds but only 1.25 of game time, so the splash must
  // still be up. The next 100 bring game time to about 2.08 seconds, just past the limit.
  frames(150);
  EXPECT_EQ(engine().scenes().activeSceneName(), "SplashScene");
  frames(100);
  EXPECT_EQ(engine().scenes().activeSceneName(), "HomeScene");
  engine().time().setTimeScale(1);
}

}  // namespace
