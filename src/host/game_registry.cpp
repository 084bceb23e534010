/*
 * Adds the game's component classes to the engine's registry: pieces, world, screens, sound,
 * particles and presentation. setUpGame() reaches it through registerAllComponents(), after the
 * engine's own classes are in. Data that names a component by its class, as the daily level's JSON
 * does, depends on the class having been added.
 */
#include "host/game_registry.h"

#include "audio/audio_controller.h"
#include "audio/audio_manager.h"
#include "audio/sound_manager.h"
#include "daily/daily_script.h"
#include "particles/particle_system.h"
#include "particles/score_hud.h"
#include "pieces/bird.h"
#include "pieces/block.h"
#include "pieces/pig.h"
#include "pieces/special_birds.h"
#include "platform/reflection.h"
#include "presentation/canvas_scaler.h"
#include "presentation/gameplay_camera.h"
#include "presentation/high_bird_marker.h"
#include "presentation/hint_path.h"
#include "presentation/hud.h"
#include "presentation/parallax_layer.h"
#include "presentation/pop_in.h"
#include "presentation/rotate_script.h"
#include "presentation/slingshot_band.h"
#include "screens/back_key.h"
#include "screens/gameover_script.h"
#include "screens/hint_script.h"
#include "screens/home_script.h"
#include "screens/level_complete_script.h"
#include "screens/level_grid.h"
#include "screens/level_manager.h"
#include "screens/level_trees.h"
#include "screens/loading_script.h"
#include "screens/map_screen.h"
#include "screens/pause_script.h"
#include "screens/playground_start.h"
#include "screens/playing_script.h"
#include "screens/shaker.h"
#include "screens/splash_script.h"
#include "screens/tip_script.h"
#include "world/game_script.h"
#include "world/game_world.h"

// Each call needs the class's full declaration, so a missing include fails to compile. A class
// left off the list still compiles, and shows up only when data names it.
void registerGameComponents(eng::ClassRegistry& classes) {
  classes.add<AreaScript>();
  classes.add<AudioControllerVorrel>();
  classes.add<BackKeyScript>();
  classes.add<BirdBlueVorrel>();
  classes.add<BirdVorrel>();
  classes.add<BirdVorrelBlack>();
  classes.add<BirdVorrelWhite>();
  classes.add<BirdYelVorrel>();
  // The daily building's JSON names this class on every block, with the block's points.
  classes.add<BlockVorrel>();
  classes.add<CanvasScalerScript>();
  classes.add<CharacterVorrel>();
  classes.add<EggVorrel>();
  classes.add<GameObjectVorrel>();
  classes.add<GameScript>();
  classes.add<GameWorldVorrel>();
  classes.add<GameoverScript>();
  classes.add<GameplayCameraVorrel>();
  classes.add<HUD>();
  classes.add<HomeScript>();
  classes.add<HighBirdMarker>();
  classes.add<HintPath>();
  classes.add<LevelCompleteScript>();
  // The daily entry's JSON names this class, and AddDailyEntry() then fetches the component and
  // dereferences it without a check.
  classes.add<LevelManager>();
  classes.add<LevelSelect>();
  classes.add<LoadingSceneScript>();
  classes.add<LoadingScript>();
  // Its describe() gives the names that data can bind: the DailyPanel and Progress fields and the
  // Open and Close operations.
  classes.add<DailyScript>();
  classes.add<MapSelect>();
  classes.add<NewLevelScript>();
  classes.add<NewLevelSelectParent>();
  classes.add<NewLevelSelectScript>();
  classes.add<NewParentScript>();
  classes.add<PauseScript>();
  classes.add<ParticleSystemVorrel>();
  classes.add<ParticleVorrel>();
  classes.add<PhysicalBody>();
  classes.add<PlaygroundStart>();
  classes.add<PlayingScript>();
  classes.add<HintScript>();
  classes.add<TipScript>();
  classes.add<Shaker>();
  classes.add<PopIn>();
  // The one class here written with its namespace.
  classes.add<Quorvane::AudioManager>();
  classes.add<RotateScript>();
  classes.add<ScoreHud>();
  classes.add<SlingshotPouch>();
  classes.add<SlingshotVorrel>();
  classes.add<SoundManager>();
  // The spelling is that of the class itself, so a rename has to change the declaration too.
  classes.add<SpalshScript>();
  classes.add<BlockMaterial>();
  classes.add<TivParallaxLayer>();
  classes.add<TivPig>();
}
