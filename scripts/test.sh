#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first the Qt-free layers
# (model, kept recording, exercises) under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the whole program.
#
# The whole suite under the sanitizers and the fuzz targets' short runs are run by hand for
# now (see the README):
#   cmake --preset sanitize-gui && cmake --build --preset sanitize-gui && \
#     ctest --preset sanitize-gui && ctest --preset sanitize-gui-x11
#   cmake --preset fuzz && cmake --build --preset fuzz && ctest --preset fuzz
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize
cmake --preset default
cmake --build --preset default
ctest --preset default
