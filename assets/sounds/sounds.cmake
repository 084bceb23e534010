# Every sound the build synthesises: assets/sounds/<name>.json renders to generated/sounds/<name>.wav.
set(SLINGFALL_SOUNDS
  ui_click ui_pause ui_resume unlock_chime score_tick
  band_stretch launch_whoosh
  level_start_a level_start_b level_clear level_fail
  star_1 star_2 star_3
  pig_hit pig_die pig_snort
  bird_select bird_hit bird_die bird_fly bird_special
  blue_split yellow_boost black_fuse black_explode white_egg egg_crack
  wood_hit wood_hit2 wood_break wood_break2
  stone_hit stone_hit2 stone_break stone_break2
  ice_hit ice_hit2 ice_break ice_break2
  metal_hit metal_hit2 metal_break metal_break2
  music_loop music_menu
)
