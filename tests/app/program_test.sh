#!/usr/bin/env bash
# The program as a person runs it, one case per ctest test (tests/CMakeLists.txt):
#   program_test.sh CASE SILVERBACK_BINARY BUILD_DIR CMAKE CPACK
set -uo pipefail
case=$1 bin=$2 build=$3 cmake=$4 cpack=$5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAIL ($case): $*" >&2
  for f in "$tmp"/out "$tmp"/err; do [ -f "$f" ] && { echo "--- $f" >&2; tail -20 "$f" >&2; }; done
  exit 1
}
run() {  # run CMD...: stdout to $tmp/out, stderr to $tmp/err, exit code in $code
  "$@" >"$tmp/out" 2>"$tmp/err"
  code=$?
}
count() { grep -c -- "$1" "$2" || true; }

case $case in
no_display)
  # No display named anywhere: the attract mode headless, a line per event, done in a minute.
  run env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER \
    timeout 60 "$bin" --prefs :memory: --seed 7
  [ "$code" -eq 0 ] || fail "exit $code (124: still running after a minute)"
  grep -qx 'Scene: Boot' "$tmp/out" || fail "no 'Scene: Boot' line"
  grep -q '^Press: ' "$tmp/out" || fail "no 'Press:' line"
  grep -Eqx 'Result: (won|lost)' "$tmp/out" || fail "no 'Result:' line"
  grep -q 'ALSA' "$tmp/err" && fail "ALSA noise on stderr"
  [ -s "$tmp/err" ] && fail "stderr is not empty"
  ;;
unwritable_prefs)
  # A store under a plain file cannot be made, not even by root: one warning, the game goes on.
  touch "$tmp/file"
  run "$bin" --headless --prefs "$tmp/file/x/prefs.db" --scene MainMenu --frames 5
  [ "$code" -eq 0 ] || fail "exit $code"
  [ "$(count "^warning: Preference store $tmp/file/x/prefs.db could not be opened" "$tmp/err")" -eq 1 ] ||
    fail "expected one warning about the store on stderr"
  run "$bin" --headless --quiet --prefs "$tmp/file/x/prefs.db" --scene MainMenu --frames 5
  [ -s "$tmp/err" ] && fail "--quiet still shows warnings"
  run "$bin" --headless --verbose --prefs :memory: --scene MainMenu --frames 5
  grep -q '^debug: data from ' "$tmp/err" || fail "--verbose shows no debug lines"
  ;;
corrupt_prefs)
  head -c 4096 /dev/urandom >"$tmp/bad.db"
  run "$bin" --headless --prefs "$tmp/bad.db" --scene MainMenu --frames 5
  [ "$code" -eq 0 ] || fail "exit $code"
  [ "$(count "^warning: Preference store $tmp/bad.db was unreadable; moved it to" "$tmp/err")" -eq 1 ] ||
    fail "expected one warning about the moved store on stderr"
  [ -f "$tmp/bad.db.corrupt" ] || fail "the damaged file was not moved aside"
  ;;
missing_level)
  # Data without its level file: the game names the file and exits 2, no empty city.
  mkdir -p "$tmp/data" "$tmp/bare"
  cp -r "$(dirname "$0")/../../assets/templates" "$(dirname "$0")/../../assets/scenes" "$tmp/data/"
  run env SILVERBACK_DATA="$tmp/data" "$bin" --headless --prefs :memory: --seed 7
  [ "$code" -eq 2 ] || fail "exit $code, not 2"
  grep -q "^error: $tmp/data/levels/level3.json" "$tmp/err" || fail "the error does not name the level file"
  grep -q '^Result:' "$tmp/out" && fail "a level was played without its file"
  # Data without its template files: the game names their folder and exits 2.
  run env SILVERBACK_DATA="$tmp/bare" "$bin" --headless --prefs :memory: --seed 7
  [ "$code" -eq 2 ] || fail "exit $code without template files, not 2"
  grep -q "^error: $tmp/bare/templates:1: file: expected a folder of template files" "$tmp/err" ||
    fail "the error does not name the template folder"
  run "$bin" --headless --prefs :memory: --data "$tmp/nowhere" --scene MainMenu --frames 3
  grep -q "^warning: data folder $tmp/nowhere (--data) does not exist" "$tmp/err" || fail "no word on a missing --data"
  ;;
install)
  # Install the built binary into a prefix (with a space in its name); the copy plays from its
  # own share/silverback, and its desktop entry starts that copy.
  prefix="$tmp/a prefix"
  "$cmake" --install "$build" --prefix "$prefix" >"$tmp/out" 2>"$tmp/err" || fail "cmake --install failed"
  for f in bin/silverback share/silverback/levels/level3.json share/silverback/templates/city.json share/applications/silverback.desktop \
           share/icons/hicolor/256x256/apps/silverback.png share/man/man6/silverback.6.gz \
           share/metainfo/io.github.silverback.Silverback.metainfo.xml; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
  done
  [ -e "$prefix/games" ] && fail "a plain install made games/ (only the Debian package puts the game there)"
  head -c 8 "$prefix/share/icons/hicolor/256x256/apps/silverback.png" | grep -q PNG || fail "the icon is no PNG"
  grep -qxF "Exec=\"$prefix/bin/silverback\"" "$prefix/share/applications/silverback.desktop" ||
    fail "the desktop entry does not start the installed copy: $(grep ^Exec= "$prefix/share/applications/silverback.desktop")"
  run desktop-file-validate "$prefix/share/applications/silverback.desktop"
  [ "$code" -eq 0 ] && [ ! -s "$tmp/out" ] || fail "desktop-file-validate: $(cat "$tmp/out")"
  run env -u SILVERBACK_DATA "$prefix/bin/silverback" --headless --verbose --prefs :memory: --seed 7
  [ "$code" -eq 0 ] || fail "the installed copy exited $code"
  grep -Eqx 'Result: (won|lost)' "$tmp/out" || fail "the installed copy played no level"
  grep -q "^debug: data from $prefix/share/silverback (installed)" "$tmp/err" ||
    fail "the installed copy did not use its own data"
  # Moved elsewhere, and with the level file taken out of its data: the copy reads its own
  # data, not the source tree's (which still has the file), so it must fail naming that file.
  mv "$prefix" "$tmp/moved"
  rm "$tmp/moved/share/silverback/levels/level3.json"
  run env -u SILVERBACK_DATA "$tmp/moved/bin/silverback" --headless --prefs :memory: --seed 7
  [ "$code" -eq 2 ] || fail "the moved copy without its level file exited $code, not 2"
  grep -q "^error: $tmp/moved/share/silverback/levels/level3.json" "$tmp/err" ||
    fail "the moved copy did not look in its own data"
  ;;
deb)
  # The Debian package: the game under /usr/games with its data, manual page, metadata and
  # documents under /usr/share, the packages it needs declared, and nothing Debian's package
  # checker (lintian) warns of.
  for tool in lintian appstreamcli desktop-file-validate; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup installs it)"
  done
  (cd "$build" && "$cpack" -G DEB -B "$tmp/deb") >"$tmp/out" 2>"$tmp/err" || fail "cpack failed"
  deb=$(ls "$tmp"/deb/silverback_*.deb 2>/dev/null | head -1)
  [ -n "$deb" ] || fail "no .deb made"
  depends=$(dpkg-deb -f "$deb" Depends)
  for need in libsdl2-2.0-0 libbullet libepoxy0 libsqlite3-0 fonts-dejavu-core; do
    [[ "$depends" == *"$need"* ]] || fail "Depends lacks $need: $depends"
  done
  dpkg-deb -c "$deb" >"$tmp/out"
  for f in ./usr/games/silverback ./usr/share/silverback/levels/level3.json ./usr/share/applications/silverback.desktop \
           ./usr/share/icons/hicolor/256x256/apps/silverback.png ./usr/share/man/man6/silverback.6.gz \
           ./usr/share/metainfo/io.github.silverback.Silverback.metainfo.xml \
           ./usr/share/doc/silverback/copyright ./usr/share/doc/silverback/changelog.gz; do
    grep -q " $f\$" "$tmp/out" || fail "the package lacks $f"
  done
  grep -q ' \./usr/bin/' "$tmp/out" && fail "the package has a usr/bin/ beside usr/games/"
  root="$tmp/root"
  dpkg-deb -x "$deb" "$root"
  grep -qx 'Exec=/usr/games/silverback' "$root/usr/share/applications/silverback.desktop" ||
    fail "the desktop entry does not start /usr/games/silverback"
  # The binary in games/ finds the data beside it, in ../share/silverback.
  run env -u SILVERBACK_DATA "$root/usr/games/silverback" --headless --verbose --prefs :memory: --scene MainMenu --frames 3
  [ "$code" -eq 0 ] || fail "the packaged binary exited $code"
  grep -q "^debug: data from $root/usr/share/silverback (installed)" "$tmp/err" ||
    fail "the packaged binary did not use the package's data"
  # The package's version is the newest entry of its changelog and its software-centre metadata.
  version=$(dpkg-deb -f "$deb" Version)
  logged=$(zcat "$root/usr/share/doc/silverback/changelog.gz" | sed -n '1s/^silverback (\([^)]*\)).*/\1/p')
  [ "$logged" = "$version" ] || fail "the changelog's newest entry is '$logged', the package is $version"
  metainfo="$root/usr/share/metainfo/io.github.silverback.Silverback.metainfo.xml"
  released=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
  [ "$released" = "$version" ] || fail "the metainfo's newest release is '$released', the package is $version"
  run desktop-file-validate "$root/usr/share/applications/silverback.desktop"
  [ "$code" -eq 0 ] && [ ! -s "$tmp/out" ] || fail "desktop-file-validate: $(cat "$tmp/out")"
  run appstreamcli validate --no-net "$metainfo"
  [ "$code" -eq 0 ] || fail "appstreamcli validate: $(cat "$tmp/out")"
  # Errors and warnings fail; lintian's informational notes are left to read.
  run lintian --fail-on error,warning "$deb"
  [ "$code" -eq 0 ] && ! grep -q '^[EW]: ' "$tmp/out" || fail "lintian (exit $code): $(grep -v '^[IPNX]: ' "$tmp/out")"
  ;;
settings_restart)
  # The settings and the controls chosen in one run hold in the next, from its first frame.
  cat >"$tmp/choose.sb" <<'EOF'
load MainMenu
frames 2
call MainMenuHandler.CallSettingPanel
call "MusicDownButton".Button.Click
call "ShadowsButton".Button.Click
call "CameraShakeButton".Button.Click
call "InterfaceButton".Button.Click
call "ControlsButton".Button.Click
call "SpecialAttackKeyButton".Button.Click
frames 1
key Q down
frames 1
key Q up
frames 1
EOF
  cat >"$tmp/restart.sb" <<'EOF'
expect Settings.musicVolume == 0.9
expect Settings.shadows == "high"
expect Settings.cameraShake == false
expect Settings.interfaceScale == 1.25
expect Settings.key.SpecialAttack == "Q"
expect Settings.flashes == true
EOF
  run "$bin" --headless --prefs "$tmp/prefs.db" --script "$tmp/choose.sb"
  [ "$code" -eq 0 ] || fail "choosing the settings: exit $code"
  run "$bin" --headless --prefs "$tmp/prefs.db" --script "$tmp/restart.sb"
  [ "$code" -eq 0 ] || fail "the settings after a restart: exit $code"
  ;;
help_readme)
  # The README's option list and --help name the same options.
  readme="$(dirname "$0")/../../README.md"
  "$bin" --help | grep -o '^  --[a-z-]*' | sed 's/^ *//' | sort >"$tmp/help"
  # the first code block after "## Options"
  awk '/^## Options/ {on = 1} on && /^```/ {if (++fence == 2) exit} on' "$readme" |
    grep -o '^\./play --[a-z-]*' | sed 's|^\./play ||' | sort >"$tmp/readme"
  diff "$tmp/help" "$tmp/readme" >"$tmp/out" || fail "--help (<) and the README's options (>) differ"
  ;;
help_manual)
  # The manual page's OPTIONS and --help name the same options.
  manual="$(dirname "$0")/../../packaging/silverback.6"
  "$bin" --help | grep -o '^  --[a-z-]*' | sed 's/^ *//' | sort >"$tmp/help"
  # the first word of each entry (.TP, then the option) under .SH OPTIONS
  awk '/^\.SH/ {on = ($2 == "OPTIONS")} on && tp {print} {tp = on && /^\.TP/}' "$manual" |
    grep -o '^\.BI\? \\-\\-[a-z\\-]*' | sed 's/^\.BI\? //; s/\\-/-/g' | sort >"$tmp/manual"
  [ -s "$tmp/manual" ] || fail "no options found in $manual"
  diff "$tmp/help" "$tmp/manual" >"$tmp/out" || fail "--help (<) and the manual page's options (>) differ"
  ;;
*)
  fail "no such case"
  ;;
esac
echo "program/$case: passed"
