#!/usr/bin/env bash
# Installs, from Debian 12's packages, whatever the build, the program and the tests need
# and the machine lacks. Does nothing when everything is there.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config libglib2.0-dev
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
    qml6-module-qtquick-shapes qml6-module-qtquick-layouts qml6-module-qtquick-window
    qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtqml-models
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev
    qt6-multimedia-dev poppler-utils
    fonts-dejavu-core
    xvfb xauth xdotool x11-utils imagemagick
    qt6-translations-l10n desktop-file-utils appstream dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installation des paquets manquants : ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
