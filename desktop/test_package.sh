#!/usr/bin/env bash
# Builds the Debian package from this build's install rules and checks it the
# way a player's system would see it: its control fields, its files, lintian,
# then the game started through the launcher of the unpacked package (never
# installed) for a player with an empty home. The game must find its pictures,
# pages and web module inside the unpacked tree, keep config.ini in
# ~/.local/share/plenko and write nothing into the tree.
#
#   test_package.sh <build folder> <source folder> <shots folder> <cpack> <lintian>
#
# The package is made by cpack from this build's own binaries rather than from
# a fresh Release build for /usr: that would add minutes of compiling to every
# run, while the install rules, the packaging and the game's way of finding its
# files relative to itself are the same for both (tools/package.sh makes the
# release package).
build=$(cd "$1" && pwd)
source_dir=$2
cpack=$4
lintian=$5
# The game's path is known once lib.sh has made the work folder.
source "$source_dir/tests/window/lib.sh" "" "$source_dir" "$3"

(cd "$WORK" && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$WORK/deb") >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log" >&2; fail "cpack"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$WORK/deb/plenko_${version}_$(dpkg --print-architecture).deb"
made=$(cd "$WORK/deb" && ls -- *.deb)
[ -f "$deb" ] && [ "$made" = "$(basename "$deb")" ] || fail "cpack made $made, not $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = plenko ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
# The dependencies come from the binaries' shared libraries, and Qt's Wayland
# plugin, which no library names.
depends=$(field Depends)
names=" $(sed 's/ ([^)]*)//g; s/[,|]/ /g' <<<"$depends") "
for library in libc6 libstdc++6 libqt6widgets6 libqt6webenginewidgets6 qt6-wayland; do
  [[ $names == *" $library "* ]] || fail "no dependency on $library: $depends"
done
summary=$(sed -n 's:.*<summary>\(.*\)</summary>.*:\1:p' "$source_dir/desktop/org.plenko.Plenko.metainfo.xml.in")
[ "$(field Description | head -n1)" = "$summary" ] || fail "synopsis '$(field Description | head -n1)', not the metainfo's summary"
# The long description is the metainfo's description in English, paragraph
# for paragraph, without its translations.
paragraphs() {
  python3 -c '
import sys, xml.etree.ElementTree as ET
lang = "{http://www.w3.org/XML/1998/namespace}lang"
root = ET.parse(sys.argv[1]).getroot()
for p in root.find("description"):
    if lang not in p.attrib:
        print(" ".join("".join(p.itertext()).split()))' "$1"
}
long=$(field Description | tail -n +2 | sed 's/^ //' | awk '$0 == "." { print line; line = ""; next }
  { line = line == "" ? $0 : line " " $0 } END { print line }')
[ "$long" = "$(paragraphs "$source_dir/desktop/org.plenko.Plenko.metainfo.xml.in")" ] ||
  fail "the package's description is not the metainfo's: $long"

"$lintian" --fail-on error "$deb" >"$WORK/lintian.log" 2>&1 ||
  { cat "$WORK/lintian.log" >&2; fail "lintian reports errors"; }

root="$WORK/root"
dpkg-deb -x "$deb" "$root"
for file in usr/games/plenko usr/libexec/plenko/plenko usr/share/plenko/media/title.bmp usr/share/plenko/pages/index.html \
  usr/share/plenko/pages/review.html usr/share/applications/org.plenko.Plenko.desktop \
  usr/share/metainfo/org.plenko.Plenko.metainfo.xml usr/share/icons/hicolor/scalable/apps/org.plenko.Plenko.svg \
  usr/share/man/man6/plenko.6.gz usr/share/doc/plenko/copyright usr/share/doc/plenko/changelog.gz \
  usr/share/man/{de,fr,es,it}/man6/plenko.6.gz usr/share/plenko/media/{de,fr,es,it}/title.bmp \
  usr/share/plenko/pages/{de,fr,es,it}/review.html; do
  [ -f "$root/$file" ] || fail "$file is not in the package"
done
[ -n "$(find "$root/usr/lib" -path '*/plenko/libplenko_web.so')" ] || fail "the web module is not in the package"

listing() { (cd "$root" && find . -printf '%p %s %T@ %m\n' | sort); }
before=$(listing)
GAME="$root/usr/games/plenko"
export HOME="$WORK/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
mkdir -p "$HOME"
start_xvfb
start_game
client_origin
shot package-menu
[ ! -e "$HOME/.local/share/plenko/media" ] || fail "pictures were copied into the player's folder"
# The rules page: the web module and the pages, found inside the unpacked tree.
menu 1 1
rules=$(wait_window "review.html$") || fail "no rules page window"
[ "$(xdotool getwindowname "$rules")" = "file://$root/usr/share/plenko/pages/review.html" ] ||
  fail "the rules page is $(xdotool getwindowname "$rules")"
sleep 1
shot package-rules
menu 2 0
for _ in $(seq 100); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
wait "$GAME_PID" || fail "the game from the package did not end cleanly"
GAME_PID=
[ "$(stat -c %s "$HOME/.local/share/plenko/config.ini")" -eq 56 ] ||
  fail "no 56-byte config.ini in ~/.local/share/plenko"
changed=$(diff <(echo "$before") <(listing)) || fail "the game changed the unpacked package: $changed"
echo "package test passed"
