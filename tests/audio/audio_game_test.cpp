// The sound switch, sounds that outlive their source, and music.
#include <gtest/gtest.h>

#include "audio/audio_controller.h"
#include "audio/audio_manager.h"
#include "audio/sound_manager.h"
#include "support/game_fixture.h"

namespace {

// Sets up a SoundManager and an AudioManager on one object, with the click and launch sources on
// separate objects, so that a test can tell which of the two is playing.
class AudioGameTest : public GameTest {
 protected:
  AudioGameTest() {
    auto& obj = scene().createObject("Audio");
    sound = &obj.addComponent<SoundManager>();
    manager = &obj.addComponent<Quorvane::AudioManager>();
    manager->m_SoundAudioSource = &scene().createObject("Interface", &obj).addComponent<eng::AudioSource>();
    manager->m_ButtonClickSound = engine().resources().require<eng::SoundClip>("ui_click");
    manager->m_Lounch = &scene().createObject("Launch", &obj).addComponent<eng::AudioSource>();
    manager->m_LaunchSound = engine().resources().require<eng::SoundClip>("launch_whoosh");
  }
  eng::SoundClipRef clip(const char* name) { return engine().resources().require<eng::SoundClip>(name); }
  SoundManager* sound;
  Quorvane::AudioManager* manager;
};

TEST_F(AudioGameTest, TheSwitchGatesEveryEffectButNotMusic) {
  sound->isSoundH = false;
  manager->PlayClickSound();
  manager->changePossound();
  AudioControllerVorrel::Instance(engine()).PlayIndependentSFX(clip("pig_die"), false);
  // With the switch off, neither source of the manager may start, and the controller's list must
  // stay empty: a muted effect may not leave an entry behind.
  EXPECT_FALSE(manager->m_SoundAudioSource->isPlaying());
  EXPECT_FALSE(manager->m_Lounch->isPlaying());
  EXPECT_TRUE(AudioControllerVorrel::Instance(engine())._independentAudioSources.empty());
  // The switch is still off here, so music has to start regardless of it. IsPlayingMusic answers
  // for one clip, hence false for music_menu while music_loop plays.
  AudioControllerVorrel::Instance(engine()).PlayMusic(clip("music_loop"), true);
  EXPECT_TRUE(AudioControllerVorrel::Instance(engine()).IsPlayingMusic(clip("music_loop")));
  EXPECT_FALSE(AudioControllerVorrel::Instance(engine()).IsPlayingMusic(clip("music_menu")));
  AudioControllerVorrel::Instance(engine()).StopMusic();
  EXPECT_FALSE(AudioControllerVorrel::Instance(engine()).IsPlayingMusic(clip("music_loop")));

  // The same click call now plays, so the silence above came from the switch and not from a
  // missing clip or source.
  sound->isSoundH = true;
  manager->PlayClickSound();
  EXPECT_TRUE(manager->m_SoundAudioSource->isPlaying());
  EXPECT_EQ(manager->m_SoundAudioSource->clip, manager->m_ButtonClickSound);
}

TEST_F(AudioGameTest, FinishedIndependentSoundsAreCleanedUpOneGapAtATime) {
  sound->isSoundH = true;
  auto& controller = AudioControllerVorrel::Instance(engine());
  for (int i = 0; i < 3; ++i) controller.PlayIndependentSFX(clip("ui_click"), false);
  ASSERT_EQ(controller._independentAudioSources.size(), 3u);
  // Copied before the cleanup, because this entry moves from index 1 to index 0 once the first is
  // removed.
  auto second = controller._independentAudioSources[1];
  // They end together; in that frame the first and third go.
  ASSERT_TRUE(runUntil([&] { return controller._independentAudioSources.size() < 3; }, 5));
  ASSERT_EQ(controller._independentAudioSources.size(), 1u);
  EXPECT_EQ(controller._independentAudioSources[0], second);
  // The entry left over goes one frame later, although its sound ended with the others.
  frames(1);
  EXPECT_TRUE(controller._independentAudioSources.empty());
}

TEST_F(AudioGameTest, AnEndedSoundsSourceCarriesTheNextOne) {
  sound->isSoundH = true;
  auto& controller = AudioControllerVorrel::Instance(engine());
  const std::size_t parked = controller.gameObject().childCount();
  // The bound is inclusive, so this plays one sound more than there are children: with 2 parked, 3
  // plays leave 3 children.
  for (std::size_t i = 0; i <= parked; ++i) controller.PlayIndependentSFX(clip("ui_click"), false);
  EXPECT_EQ(controller.gameObject().childCount(), parked + 1);  // all woken, then one new
  // Every sound must have ended before the next plays, or they would find no free source and add
  // children.
  ASSERT_TRUE(runUntil([&] { return controller._independentAudioSources.empty(); }, 5));
  // Three plays without a new child need three free sources, so this relies on at least two having
  // been parked at the start.
  controller.PlayIndependentSFX(clip("pig_die"), false);
  controller.PlayIndependentSFX(clip("ui_click"), false);
  controller.PlayIndependentSFX(clip("ui_click"), false);
  EXPECT_EQ(controller.gameObject().childCount(), parked + 1);
  ASSERT_EQ(controller._independentAudioSources.size(), 3u);
  for (const auto& source : controller._independentAudioSources) {
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->gameObject().activeInHierarchy());
  }
  // The sources last carried ui_click, so finding pig_die on the first shows that reuse replaces
  // the clip.
  EXPECT_EQ(controller._independentAudioSources[0]->clip, clip("pig_die"));
}

}  // namespace
