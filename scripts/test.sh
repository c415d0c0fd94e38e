#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the whole suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, a short run of each fuzz target over its
# kept corpus, then the whole suite in the program's own build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
cmake --preset sanitize-gui
cmake --build --preset sanitize-gui
ctest --preset sanitize-gui
ctest --preset sanitize-gui-x11
cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz
cmake --preset default
cmake --build --preset default
ctest --preset default
