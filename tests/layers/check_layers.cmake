# Fails when an include runs against the layers, from the top down: host, daily, screens,
# presentation, pieces, particles and audio (side by side), world, platform.
#   - an engine file (src/platform/) includes anything but the engine's own headers;
#   - a file of the engine's portable core (src/platform/*) includes a back end's;
#   - a game file includes a folder above its own or beside it, or spells a path with "../".
# The compiler already refuses such includes by their usual names (each library's
# include root holds its own folder alone); this also catches the other spellings
# ("../", <...>) and names every one at once.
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
    if(line MATCHES "<" AND NOT name MATCHES "^(platform|audio|particles|pieces|presentation|screens|daily|world|host|\\.\\.)/")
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

# Each game folder, and the folders below it that it may include.
set(below_world "platform")
set(below_particles "platform|world")
set(below_audio "platform|world")
set(below_pieces "platform|world|particles|audio")
set(below_presentation "platform|world|particles|audio|pieces")
set(below_screens "platform|world|particles|audio|pieces|presentation")
set(below_daily "platform|world|particles|audio|pieces|presentation|screens")
set(below_host "platform|world|particles|audio|pieces|presentation|screens|daily")
foreach(folder world particles audio pieces presentation screens daily host)
  file(GLOB_RECURSE folder_files ${ROOT}/src/${folder}/*.h ${ROOT}/src/${folder}/*.cpp)
  foreach(f IN LISTS folder_files)
    check_includes(${f} "^(${below_${folder}}|${folder})/" "${upward}"
      "${folder} includes only its own folder and those below it (${below_${folder}})")
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) against the layers")
endif()
message("layers hold: ${ROOT}")
