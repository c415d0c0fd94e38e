#!/usr/bin/env bash
# Takes the screenshots of docs/screenshots/ under Xvfb at 1024 × 768: the main window with
# a recording under way and the picture dialog; then the four full-screen pages
# (presentation, help, schema, drawing of the preparation) at 1024 × 768 and 1920 × 1080,
# drawn in their real windows by the test that checks how they fill the screen. Build the
# program and its tests first (cmake --build --preset default). The clicks aim at the
# control panel's buttons as they lie on a 1024 × 768 screen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/docs/screenshots"
mkdir -p "$out"
display=:57
Xvfb $display -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $program $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display
cd "$root/movies"
"${KESTRANE_PROGRAM:-$root/build/default/app/kestrane}" 2>/dev/null &
program=$!
sleep 4
shot() { import -window root "$out/$1.png"; }

# A recording of about 6 s, less than one sweep of the screens (8.4 s).
xdotool mousemove 745 478 click 1; sleep 0.5         # "Démarrer": start a recording
xdotool mousemove 340 709 click 1; sleep 2           # fast stretch to 4 mm
xdotool mousemove 562 709 click 1; sleep 1.5         # hold the leg stretched
xdotool mousemove 562 745 click 1; sleep 1.5         # let it go
xdotool mousemove 853 478 click 1; sleep 0.5         # "Pause / reprise": screens stay put
shot main_window

xdotool key ctrl+shift+s; sleep 2
import -window root -crop 255x379+384+194 "$out/picture_dialog.png"

KESTRANE_CAPTURES="$out" LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
    "${KESTRANE_TESTS:-$root/build/default/tests/aux_windows}/aux_windows_tests" \
    --gtest_filter='PagesFill.*' >/dev/null
echo "Screenshots written to $out"
