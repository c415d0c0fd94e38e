#!/usr/bin/env bash
# Takes the screenshots of docs/screenshots/ that show the program on scaled displays and
# Qt's dialogs in French:
#   scale_200.png, scale_150.png   the main window during a recording, on Xvfb screens of
#                                  2048 × 1536 at 200 % and 1536 × 1152 at 150 % (both 1024 × 768
#                                  in the program's units), QT_SCALE_FACTOR set;
#   error_box_fr.png, file_dialog_fr.png   the error box and Qt's file dialog under
#                                  LANG=fr_FR.UTF-8.
# Builds what it needs in build/default first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/docs/screenshots"
mkdir -p "$out"
cd "$root"
cmake --build --preset default --target kestrane french_dialogs_shot >/dev/null
build="$root/build/default"

LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 LANGUAGE=fr QT_QPA_PLATFORM=offscreen \
    "$build/tests/app/french_dialogs_shot" "$out"

shoot() { # name, scale factor, Xvfb screen
    local name=$1 factor=$2 screen=$3 xvfb program
    local file
    file=$(mktemp)
    Xvfb -displayfd 1 -screen 0 "$screen" -nolisten tcp >"$file" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$file" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n 1 "$file")"
    rm -f "$file"
    (cd "$root/movies" && QT_SCALE_FACTOR=$factor exec "$build/app/kestrane" 2>/dev/null) &
    program=$!
    sleep 5
    # The clicks of scripts/screenshots.sh, in the program's units times the scale.
    click() { xdotool mousemove "$(awk "BEGIN{print int($1*$factor)}")" \
        "$(awk "BEGIN{print int($2*$factor)}")" click 1; }
    click 745 478; sleep 0.5 # "Démarrer"
    click 340 709; sleep 2   # fast stretch to 4 mm
    click 562 709; sleep 1.5 # hold the leg stretched
    click 562 745; sleep 1.5 # let it go
    click 853 478; sleep 0.5 # "Pause / reprise"
    import -window root "$out/$name.png"
    kill "$program" "$xvfb" 2>/dev/null || true
    wait "$program" "$xvfb" 2>/dev/null || true
}
shoot scale_200 2 2048x1536x24
shoot scale_150 1.5 1536x1152x24
echo "Screenshots written to $out"
