# Fails when an include runs against the layers:
#   - an engine file (src/platform/) includes anything but the engine's own headers;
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

# Every include of `file` whose name does not match `allowed` is reported with `why`.
function(check_includes file allowed why)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
  file(RELATIVE_PATH shown ${ROOT} ${file})
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(name ${CMAKE_MATCH_1})
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>" AND CMAKE_MATCH_1 MATCHES "^(platform|audio|particles|pieces|presentation|screens|world|host|\\.\\.)/")
      set(name ${CMAKE_MATCH_1})
    else()
      continue()
    endif()
    if(NOT name MATCHES "${allowed}" OR name MATCHES "(^|/)\\.\\./")
      message("layer violation: ${shown} includes \"${name}\": ${why}")
      math(EXPR violations "${violations} + 1")
      set(violations ${violations} PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

file(GLOB_RECURSE engine_files ${ROOT}/src/platform/*.h ${ROOT}/src/platform/*.cpp)
foreach(f IN LISTS engine_files)
  check_includes(${f} "^platform/" "the engine knows nothing of the game")
endforeach()

file(GLOB_RECURSE world_files ${ROOT}/src/world/*.h ${ROOT}/src/world/*.cpp)
foreach(f IN LISTS world_files)
  check_includes(${f} "^(platform|world)/" "the world sits at the bottom of the game and tells the rest through events")
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) against the layers")
endif()
message("layers hold: ${ROOT}")
