# Fails when an include runs against the layers:
#   - an engine file (src/platform/) includes anything but the engine's own headers;
#   - a file of the engine's portable core (src/platform/*) includes a back end's;
#   - a world file (src/world/) includes a file of another game folder.
# The compiler already refuses the engine a game header by its usual name (the
# engine's include root holds the engine alone); this also catches the other
# spellings ("../", <...>) and holds the world, which shares the game's root.
#
#   cmake -DROOT=<source tree> -P check_layers.cmake
if(NOT ROOT)
  message(FATAL_ERROR "check_layers: ROOT is not set")
endif()

set(violations 0)

# Every include of `file` whose name does not match `allowed`, or matches
# `forbidden`, is reported with `why`.
function(check_includes file allowed forbidden why)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
  file(RELATIVE_PATH shown ${ROOT} ${file})
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
      set(name ${CMAKE_MATCH_1})
    else()
      continue()
    endif()
    # Library headers in <...> are no layer's; the project's folders are, however spelled.
    if(line MATCHES "<" AND NOT name MATCHES "^(platform|audio|particles|pieces|presentation|screens|world|host|\\.\\.)/")
      continue()
    endif()
    if(NOT name MATCHES "${allowed}" OR name MATCHES "${forbidden}")
      message("layer violation: ${shown} includes \"${name}\": ${why}")
      math(EXPR violations "${violations} + 1")
      set(violations ${violations} PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

set(upward "(^|/)\\.\\./")

file(GLOB_RECURSE engine_files ${ROOT}/src/platform/*.h ${ROOT}/src/platform/*.cpp)
foreach(f IN LISTS engine_files)
  check_includes(${f} "^platform/" "${upward}" "the engine knows nothing of the game")
endforeach()

file(GLOB core_files ${ROOT}/src/platform/*.h ${ROOT}/src/platform/*.cpp)
foreach(f IN LISTS core_files)
  check_includes(${f} "" "^platform/(sdl|box2d|sqlite)/" "the portable core knows none of its back ends")
endforeach()

file(GLOB_RECURSE world_files ${ROOT}/src/world/*.h ${ROOT}/src/world/*.cpp)
foreach(f IN LISTS world_files)
  check_includes(${f} "^(platform|world)/" "${upward}"
    "the world sits at the bottom of the game and tells the rest through events")
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) against the layers")
endif()
message("layers hold: ${ROOT}")
