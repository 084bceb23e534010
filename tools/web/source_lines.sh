#!/usr/bin/env bash
# apt-get source needs deb-src lines beside the deb ones: where Debian's source
# packages are not listed, adds a copy of each deb entry for them and updates the lists.
#   tools/web/source_lines.sh [SUDO]
set -euo pipefail
sudo=${1:-}
if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then exit 0; fi
lists=/etc/apt/sources.list.d
if ls "$lists"/*.sources >/dev/null 2>&1; then
  # deb822 files (Debian 12's own): each stanza again, of type deb-src.
  for file in "$lists"/*.sources; do
    sed 's/^Types: deb$/Types: deb-src/' "$file"
    echo
  done | $sudo tee "$lists/slingfall-sources.sources" >/dev/null
else
  grep -h '^deb ' /etc/apt/sources.list "$lists"/*.list 2>/dev/null | sed 's/^deb /deb-src /' |
    $sudo tee "$lists/slingfall-sources.list" >/dev/null
fi
$sudo apt-get update -qq
