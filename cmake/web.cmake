# The browser build (emcmake), from the libraries tools/web/build_libraries.sh
# puts in a prefix (CMAKE_PREFIX_PATH and CMAKE_FIND_ROOT_PATH name it).
# Tests, benchmarks and the build's tools run on the build machine, not here.
set(SLINGFALL_TESTS OFF)
set(SLINGFALL_BENCH OFF)
set(SLINGFALL_FUZZ OFF)

# The sounds rendered by the desktop build's synthesiser, made into OGG here.
set(SLINGFALL_HOST_SOUNDS "" CACHE PATH "The desktop build's generated/sounds folder")
if(NOT IS_DIRECTORY "${SLINGFALL_HOST_SOUNDS}")
  message(FATAL_ERROR "SLINGFALL_HOST_SOUNDS must name the desktop build's generated/sounds folder")
endif()
set(SLINGFALL_PAGE_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf CACHE FILEPATH
  "The interface font the page ships, from Debian's fonts-dejavu-core")
find_program(OGGENC oggenc REQUIRED)

find_package(SDL2 CONFIG REQUIRED)
# SDL_image reads PNG through its own stb_image, yet its package asks for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
add_library(slingfall_sdl INTERFACE)
target_link_libraries(slingfall_sdl INTERFACE SDL2_image::SDL2_image-static SDL2_mixer::SDL2_mixer-static
  SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static)
# SDL's headers as the desktop's pkg-config gives them: <SDL.h>, not <SDL2/SDL.h>.
get_target_property(sdl_include SDL2::SDL2-static INTERFACE_INCLUDE_DIRECTORIES)
target_include_directories(slingfall_sdl INTERFACE ${sdl_include}/SDL2)

# Every C++ file throws and catches with the engine's own exceptions: smaller and
# faster than emscripten's JavaScript ones.
target_compile_options(slingfall_flags INTERFACE -fwasm-exceptions
  # libc++ 13 has coroutines only under <experimental/coroutine> (platform/coroutine.h).
  -Wno-deprecated-experimental-coroutine)
target_link_options(slingfall_flags INTERFACE -fwasm-exceptions)

# The page's files: the program, its data (assets, OGG sounds, the font) and the
# page around it, all in site/.
set(SLINGFALL_SITE_DIR ${CMAKE_BINARY_DIR}/site)
function(slingfall_web_page target)
  include(${SLINGFALL_ASSET_DIR}/sounds/sounds.cmake)
  set(sounds_dir ${CMAKE_BINARY_DIR}/page_files/generated/sounds)
  file(MAKE_DIRECTORY ${sounds_dir})
  set(oggs)
  foreach(sound IN LISTS SLINGFALL_SOUNDS)
    set(ogg ${sounds_dir}/${sound}.ogg)
    add_custom_command(OUTPUT ${ogg}
      COMMAND ${OGGENC} --quiet --quality 3 -o ${ogg} ${SLINGFALL_HOST_SOUNDS}/${sound}.wav
      DEPENDS ${SLINGFALL_HOST_SOUNDS}/${sound}.wav
      COMMENT "Compressing sounds/${sound}.ogg"
      VERBATIM)
    list(APPEND oggs ${ogg})
  endforeach()
  add_custom_target(page_sounds DEPENDS ${oggs})
  add_dependencies(${target} page_sounds)

  set(page ${CMAKE_SOURCE_DIR}/src/host/web)
  set(files_js ${CMAKE_SOURCE_DIR}/src/platform/web/files.js)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SLINGFALL_SITE_DIR} SUFFIX .js
    LINK_DEPENDS "${page}/page.js;${files_js}")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -lidbfs.js
    # The page passes the URL's options as the program's arguments and mounts the saves.
    "SHELL:--pre-js ${files_js}" "SHELL:--pre-js ${page}/page.js"
    # The JavaScript SDL's own calls into the page need, named with a '$' that
    # make would take for its own: in a response file.
    @${CMAKE_SOURCE_DIR}/src/platform/web/sdl_javascript.rsp
    "SHELL:--preload-file ${SLINGFALL_ASSET_DIR}@/assets"
    "SHELL:--exclude-file ${SLINGFALL_ASSET_DIR}/sounds"
    "SHELL:--preload-file ${sounds_dir}@/generated/sounds"
    "SHELL:--preload-file ${SLINGFALL_PAGE_FONT}@/fonts/interface.ttf")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page}/index.html ${SLINGFALL_SITE_DIR}/index.html)
endfunction()
