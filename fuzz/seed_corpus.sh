#!/usr/bin/env bash
# Seeds a corpus from the game's own data: each file is the reader's byte, then its input.
set -euo pipefail
out=$1
assets=$(dirname "$0")/../assets
mkdir -p "$out"
seed() {  # reader byte, name, file
  { printf "\\x$1"; cat "$3"; } >"$out/seed-$2"
}
n=0
for f in "$assets"/scenes/*.json; do seed 00 "scene-$((n++))" "$f"; done
for f in $(find "$assets/templates" -name '*.json' | sort | head -40); do seed 01 "template-$((n++))" "$f"; done
for f in $(find "$assets/sprites" -name '*.svg' | sort | head -20); do seed 04 "svg-$((n++))" "$f"; done
printf '\x03--headless\x00--dt\x000.016666667\x00--shot\x00-0.9,-0.5@0.6\x00--until-result' >"$out/seed-options"
printf '\x03--window\x00800x480\x00--screenshot\x00a/b.png\x00--seed\x001' >"$out/seed-options-2"
python3 - "$out/seed-store" <<'PY'
import os, sqlite3, sys, tempfile
path = os.path.join(tempfile.mkdtemp(), "progress.db")
db = sqlite3.connect(path)
db.executescript("PRAGMA application_id = 1399615079; PRAGMA user_version = 1;"
                 "CREATE TABLE entry (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                 "INSERT INTO entry VALUES ('level', 3), ('name', 'Ada');")
db.close()
with open(sys.argv[1], "wb") as out, open(path, "rb") as store:
    out.write(b"\x02" + store.read())
PY
