#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first the model alone
# under AddressSanitizer and UndefinedBehaviorSanitizer, then the whole program.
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
