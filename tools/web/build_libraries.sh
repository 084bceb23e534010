#!/usr/bin/env bash
# Builds the libraries the page links from Debian's source packages with emscripten
# (whose own ports download from the internet) into a prefix kept between runs.
# Each library is built once: a stamp in the prefix names its source version.
#   tools/web/build_libraries.sh CACHE_DIR
# leaves the sources in CACHE_DIR/src and the libraries in CACHE_DIR/prefix.
set -euo pipefail

cache=$(realpath -m "$1")
src=$cache/src
prefix=$cache/prefix
stamps=$prefix/stamps
jobs=$(nproc)
mkdir -p "$src" "$stamps"

# emcc's JavaScript tools need Debian's node modules, which node skips by default.
export NODE_PATH=/usr/share/nodejs
# Optimised as release builds, while configure's test programs link unoptimised,
# much the faster. Box2D is C++, linked into a program that throws wasm exceptions.
release_flags="-O2 -DNDEBUG"
cxx_flags="-fwasm-exceptions"

# Unpacks a source package into $src and prints its folder. The newest version
# first; a mirror may lack it (a security update's sources), so older ones follow.
fetch() {
  local name=$1 version upstream dir
  for version in $(apt-cache showsrc "$name" | awk '/^Version:/ {print $2}' | sort -u -r -V); do
    upstream=${version#*:}
    dir=$src/$name-${upstream%-*}
    if [ -f "$dir/.unpacked" ]; then echo "$dir"; return; fi
    if (cd "$src" && apt-get source -qq "$name=$version" >/dev/null 2>&1) && [ -d "$dir" ]; then
      touch "$dir/.unpacked"
      echo "$dir"
      return
    fi
    echo "build_libraries: no sources of $name $version here; trying an older version" >&2
  done
  echo "build_libraries: cannot fetch the sources of $name (is there a deb-src line?)" >&2
  exit 1
}

# A change to this script builds everything again.
recipe=$(sha256sum "$0" | cut -c1-12)
built() { [ -f "$stamps/$1-$recipe" ]; }
stamp() { touch "$stamps/$1-$recipe"; }

# A CMake project configured for emscripten, built and installed into the prefix.
cmake_library() {
  local dir=$1 build=$cache/build/$(basename "$1")
  shift
  rm -rf "$build" && mkdir -p "$build"
  emcmake cmake -S "$dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_C_FLAGS_RELEASE="$release_flags" \
    -DCMAKE_CXX_FLAGS_RELEASE="$release_flags" -DCMAKE_CXX_FLAGS="$cxx_flags" "$@" >"$build.log" 2>&1 ||
    { tail -30 "$build.log"; exit 1; }
  cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1 || { tail -30 "$build.log"; exit 1; }
  cmake --install "$build" >>"$build.log" 2>&1 || { tail -30 "$build.log"; exit 1; }
}

library() {
  local name=$1 dir
  shift
  dir=$(fetch "$name")
  local id
  id=$(basename "$dir")
  if built "$id"; then return; fi
  echo "build_libraries: building $id"
  "build_$name" "$dir"
  stamp "$id"
}

build_libsdl2() {
  cmake_library "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}
build_libsdl2-image() {
  # stb_image reads PNG and miniz writes it, both inside SDL_image: no libpng or zlib.
  cmake_library "$1" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_GIF=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
}
build_libsdl2-mixer() {
  # WAV and OGG (stb_vorbis, inside SDL_mixer) are all the page plays.
  cmake_library "$1" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF
}
build_freetype() {
  cmake_library "$1" -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
    -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
}
build_libsdl2-ttf() {
  cmake_library "$1" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}
build_box2d() {
  cmake_library "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}
build_nlohmann-json3() {
  cmake_library "$1" -DJSON_BuildTests=OFF -DJSON_Install=ON
}
build_sqlite3() {
  # The amalgamation is made by the sources' own Tcl script, on the build machine.
  local build=$cache/build/sqlite3
  rm -rf "$build" && mkdir -p "$build"
  (cd "$build" && "$1/configure" >configure.log 2>&1 && make sqlite3.c >make.log 2>&1) ||
    { tail -30 "$build"/*.log; exit 1; }
  # One thread, no loadable extensions: the page has neither.
  emcc $release_flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$build/sqlite3.c" -o "$build/sqlite3.o"
  mkdir -p "$prefix/lib" "$prefix/include"
  emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$prefix/include/"
}

library libsdl2
library freetype
library libsdl2-image
library libsdl2-mixer
library libsdl2-ttf
library box2d
library nlohmann-json3
library sqlite3
echo "build_libraries: all in $prefix"
