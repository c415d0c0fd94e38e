#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in the movie folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target kestrane
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Aucun écran graphique n'est disponible (DISPLAY n'est pas défini) : lancez le programme sous Xvfb avec « xvfb-run -s '-screen 0 1024x768x24' scripts/run.sh »." >&2
    exit 1
fi
# The movies are looked for in the current directory.
cd "$root/movies"
exec "$root/build/default/app/kestrane"
