#!/usr/bin/env bash
# Installs the program's Debian package on a clean Debian 12 and checks that it runs there.
#
#   scripts/check-deb-install.sh [kestrane_….deb]
#
# Without an argument, builds the package first (cpack in build/default). Then:
#  1. a clean Debian 12 ("debootstrap --variant=minbase bookworm"; the base system is made
#     once and kept in $KESTRANE_BASE, default /var/tmp/kestrane-bookworm, then copied afresh
#     for every run) becomes a chroot;
#  2. inside it, "apt-get install ./kestrane_….deb" installs the package and the packages
#     it depends on, nothing else;
#  3. the program starts as its desktop entry says (in the entry's Path folder, the entry's
#     Exec command) on an Xvfb server of this machine (its socket is shared with the chroot);
#     a screenshot must show the three screens (black, with the graticule) and both movies
#     (many colours in each movie panel), and the program must print no movie problem;
#  4. the installed program plays the end-to-end test's movies (tests/e2e/movies/start),
#     whose console output says that both movies were loaded and played, and quits with 0.
# Needs root (debootstrap, chroot, mounts), Xvfb and ImageMagick on this machine, and
# Debian's package mirror ($KESTRANE_MIRROR, default http://deb.debian.org/debian).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
base=${KESTRANE_BASE:-/var/tmp/kestrane-bookworm}
mirror=${KESTRANE_MIRROR:-http://deb.debian.org/debian}
say() { echo "== $*"; }
fail() {
    echo "ÉCHEC : $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || fail "lancez ce script en root (debootstrap, chroot, montages)"
for tool in debootstrap Xvfb import convert; do
    command -v "$tool" >/dev/null || fail "$tool manque (apt-get install debootstrap xvfb imagemagick)"
done

deb=${1:-}
if [ -z "$deb" ]; then
    say "Building the package"
    cd "$root"
    cmake --preset default >/dev/null
    cmake --build --preset default --target kestrane
    (cd build/default && cpack >/dev/null)
    deb=$(ls -t build/default/packages/kestrane_*.deb | head -n 1)
fi
deb=$(realpath "$deb")
say "Package: $deb"
dpkg-deb --field "$deb" Depends

if [ ! -f "$base/etc/debian_version" ]; then
    say "Making a Debian 12 base system in $base (once)"
    rm -rf "$base.partial"
    debootstrap --variant=minbase bookworm "$base.partial" "$mirror" >/dev/null
    mv "$base.partial" "$base"
fi

work=$(mktemp -d /var/tmp/kestrane-chroot.XXXXXX)
xvfb=""
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    for m in tmp/.X11-unix dev/pts dev proc; do
        mountpoint -q "$work/$m" && umount -l "$work/$m" || true
    done
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT
say "Fresh chroot in $work"
cp -a "$base/." "$work/"
cp /etc/resolv.conf "$work/etc/resolv.conf"
mount -t proc proc "$work/proc"
mount --bind /dev "$work/dev"
mount --bind /dev/pts "$work/dev/pts"
in_chroot() { chroot "$work" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }

say "apt-get install ./$(basename "$deb")"
cp "$deb" "$work/root/"
before=$(in_chroot dpkg-query -W -f '${Package}\n' | wc -l)
in_chroot apt-get update -qq
in_chroot sh -c "cd /root && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ./$(basename "$deb") >/dev/null"
after=$(in_chroot dpkg-query -W -f '${Package}\n' | wc -l)
echo "$((after - before)) packages installed, kestrane included"
in_chroot dpkg -L kestrane >/dev/null || fail "kestrane is not installed"

entry=$(ls "$work"/usr/share/applications/*.desktop | grep -i kestrane | head -n 1)
[ -n "$entry" ] || fail "no desktop entry installed"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
path_line=$(sed -n 's/^Path=//p' "$entry")
echo "Desktop entry $(basename "$entry"): Path=$path_line Exec=$exec_line"
[ -d "$work$path_line" ] || fail "the entry's Path ($path_line) is not a folder"

say "Xvfb"
mkdir -p "$work/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$work/tmp/.X11-unix"
Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$work/root/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/root/display" ] && break
    sleep 0.1
done
display=":$(head -n 1 "$work/root/display")"
[ "$display" != ":" ] || fail "Xvfb did not start"

run_in_chroot() { # folder, then the command line, in the background; standard error to a log
    chroot "$work" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DISPLAY="$display" \
        LANG=C.UTF-8 sh -c "cd '$1' && exec $2" 2>"$work/root/stderr.log" >/dev/null &
    program=$!
}

say "Starting the program as the desktop entry says"
run_in_chroot "$path_line" "$exec_line"
shot=$(mktemp /tmp/kestrane-installed-XXXXXX.png)
# Wait for the screens (black) to show, then give the movies time to draw.
screens_black=0
for _ in $(seq 60); do
    if import -display "$display" -window root "$shot" 2>/dev/null; then
        pixel=$(convert "$shot" -format '%[pixel:p{20,60}]' info: 2>/dev/null || true)
        case "$pixel" in srgb\(0,0,0\) | black) screens_black=1 && break ;; esac
    fi
    sleep 0.5
done
[ "$screens_black" = 1 ] || fail "the screens did not appear"
sleep 3
import -display "$display" -window root "$shot"
kill -0 "$program" 2>/dev/null || fail "the program ended by itself: $(cat "$work/root/stderr.log")"

# The nerve screen (top left): black with a dotted graticule. The movies: the apparatus (bottom
# left) and the control panel (right) are drawings of many colours, not a flat panel with a
# line of text.
black=$(convert "$shot" -crop 600x60+20+45 +repage -fill white +opaque black -negate \
    -colorspace gray -format '%[fx:mean]' info:)
apparatus=$(convert "$shot" -crop 640x300+20+440 +repage -format '%k' info:)
panel=$(convert "$shot" -crop 300x600+705+60 +repage -format '%k' info:)
echo "Nerve screen black: $black; colours: apparatus $apparatus, control panel $panel"
awk "BEGIN { exit !($black > 0.8) }" || fail "the nerve screen is not black"
[ "$apparatus" -gt 100 ] || fail "the apparatus movie does not show ($apparatus colours)"
[ "$panel" -gt 100 ] || fail "the control-panel movie does not show ($panel colours)"
if grep -E 'Film|Fichier|Erreur|Format|module|qml' "$work/root/stderr.log"; then
    fail "the program printed a movie problem"
fi
cp "$shot" "${KESTRANE_SHOT:-/tmp/kestrane-installed.png}"
echo "Screenshot: ${KESTRANE_SHOT:-/tmp/kestrane-installed.png}"
kill "$program"
wait "$program" 2>/dev/null || true
program=""

say "The installed program with the end-to-end test's movies"
mkdir -p "$work/root/e2e"
cp "$root"/tests/e2e/movies/start/*.qml "$work/root/e2e/"
run_in_chroot /root/e2e "$exec_line"
status=0
for _ in $(seq 60); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.5
done
wait "$program" || status=$?
program=""
cat "$work/root/stderr.log"
[ "$status" -eq 0 ] || fail "exit code $status"
for line in "menu_panel2.qml: charge" "menu_panel2.qml: playing true" \
    "kestrane_decerebre.qml: charge" "kestrane_decerebre.qml: playing true" \
    "kestrane_decerebre.qml: tension"; do
    grep -q "$line" "$work/root/stderr.log" || fail "no « $line » in the program's output"
done
say "OK: installed on a clean Debian 12 chroot, started from its desktop entry, screens and movies shown"
