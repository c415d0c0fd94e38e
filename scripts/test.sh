#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. the whole suite (end-to-end tests included) under AddressSanitizer and
#      UndefinedBehaviorSanitizer (preset sanitize-gui);
#   2. the fuzz targets (clang, libFuzzer), each run briefly over its kept corpus (preset fuzz);
#   3. the whole suite again in the program's own optimised build (preset default), the
#      program students run.
# Each step prints how long it took; the README gives the whole command's time on a 2-core
# machine from a clean clone with no compiler cache.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

started=$SECONDS
step() {
    local begin=$SECONDS
    echo "== $*"
    "$@"
    echo "== $* : $((SECONDS - begin)) s (total $((SECONDS - started)) s)"
}

step scripts/install-deps.sh

step cmake --preset sanitize-gui
step cmake --build --preset sanitize-gui
step ctest --preset sanitize-gui
step ctest --preset sanitize-gui-x11

step cmake --preset fuzz
step cmake --build --preset fuzz
step ctest --preset fuzz

step cmake --preset default
step cmake --build --preset default
step ctest --preset default
