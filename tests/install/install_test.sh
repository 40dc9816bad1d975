#!/usr/bin/env bash
# Installs the game into a scratch prefix, starts it through the launcher under a private
# X server as a desktop would, starts it again and checks that the player's game
# directory and save file survive, then uninstalls and checks that only the installed
# files went. With --installed it checks the game a package installed under /usr, in
# Debian's games layout, and leaves installing and removing to the package's test.
#
# Usage: install_test.sh BUILD_DIR | install_test.sh --installed
set -euo pipefail

scratch="$(mktemp -d "${TMPDIR:-/tmp}/vk-install-XXXXXX")"
if [ "${1:-}" = --installed ]; then
  installed=1
  prefix=/usr
  bin=games
  datadir=share/games/vask-keno
else
  installed=0
  build="$(cd "${1:?usage: install_test.sh BUILD_DIR | --installed}" && pwd)"
  prefix="$scratch/prefix"
  bin=bin
  datadir=share/vask-keno
fi
export HOME="$scratch/home"
export XDG_DATA_HOME="$scratch/data-home"
game_dir="$XDG_DATA_HOME/vask-keno"
server_pid=""
game_pid=""

cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  if [ "${passed:-0}" = 1 ]; then rm -rf "$scratch"; else echo "kept $scratch for a look"; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mkdir -p "$HOME"
if [ "$installed" = 0 ]; then
  # A directory the install did not make, holding a file of something else: uninstall
  # must leave both.
  mkdir -p "$prefix/share/applications"
  echo "[Desktop Entry]" >"$prefix/share/applications/other.desktop"
  cmake --install "$build" --prefix "$prefix" >/dev/null
fi

# What a desktop needs to list and start the game.
man=share/man/man6/vask-keno.6
[ "$installed" = 1 ] && man="$man.gz"
for file in "$bin/vaskkeno" "$bin/vask-keno" share/applications/vask-keno.desktop "$man" "${man/vask-keno/vaskkeno}" \
  share/metainfo/invalid.vaskkeno.VaskKeno.metainfo.xml; do
  [ -f "$prefix/$file" ] || fail "$file was not installed"
done
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/vask-keno.png"
  [ -f "$icon" ] || fail "the ${size} px icon was not installed"
  # Bytes 16 to 23 of a PNG are its width and height.
  [ "$(od -An -tu4 --endian=big -j16 -N8 "$icon" | tr -s ' ')" = " $size $size" ] ||
    fail "the ${size} px icon is not $size x $size"
done
[ -x "$prefix/$bin/vask-keno" ] || fail "the launcher is not executable"
desktop-file-validate "$prefix/share/applications/vask-keno.desktop" || fail "the desktop entry is not valid"
grep -qx "Exec=$prefix/$bin/vask-keno" "$prefix/share/applications/vask-keno.desktop" ||
  fail "the desktop entry does not start the installed launcher"
appstreamcli validate --no-net "$prefix/share/metainfo/invalid.vaskkeno.VaskKeno.metainfo.xml" >"$scratch/appstream.log" ||
  fail "the metainfo is not valid: $(cat "$scratch/appstream.log")"
! grep -q "^[EW]:" "$scratch/appstream.log" || fail "the metainfo has warnings: $(cat "$scratch/appstream.log")"
[ "$(ls "$prefix/$datadir/data" | wc -l)" = 10 ] || fail "not all ten data files were installed"
# The game's help names where the data files were installed.
"$prefix/$bin/vaskkeno" --help | grep -qx "  $prefix/$datadir/data" || [ "$installed" = 0 ] ||
  fail "vaskkeno --help does not name $prefix/$datadir/data"

# A private X server on a display number far above those servers pick for themselves,
# drawn at random: a server that picks the lowest free number can take that of one
# ending at that moment, whose clean-up then removes the new server's socket. It tells
# the number on the descriptor it is given once it takes connections; a server whose
# number was taken ends without telling it, and another number is tried.
start_server() {
  local number written
  for _ in $(seq 1 20); do
    number=$((1000 + RANDOM % 30000))
    exec {display_fd}<> <(:)
    Xvfb ":$number" -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
    server_pid=$!
    # Generous: on a loaded machine a start can take seconds.
    for _ in $(seq 1 400); do
      if read -r -t 0.05 written <&"$display_fd"; then
        [ "$written" = "$number" ] && { display=$number; return 0; }
        break
      fi
      kill -0 "$server_pid" 2>/dev/null || break
    done
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    server_pid=""
    exec {display_fd}<&-
  done
  return 1
}
start_server || fail "the X server did not start"
export DISPLAY=":$display"
export SDL_AUDIODRIVER=dummy

# Starts the game through the launcher, as the desktop entry does, and waits for its window.
start_game() {
  "$prefix/$bin/vask-keno" >"$scratch/game.log" 2>&1 &
  game_pid=$!
  # Generous limits: on a loaded machine a start can take seconds.
  for _ in $(seq 1 600); do
    xdotool search --name "^VASK KENO$" >/dev/null 2>&1 && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window opened: $(cat "$scratch/game.log")"
    sleep 0.05
  done
  fail "no game window within 30 s"
}

# Ends the game at its name prompt, where a quit writes nothing.
end_game() {
  kill -TERM "$game_pid"
  for _ in $(seq 1 600); do
    kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid" || true; game_pid=""; return 0; }
    sleep 0.05
  done
  fail "the game did not end on SIGTERM within 30 s"
}

# The launcher answers --help itself through the game, without making a game directory,
# and hands a bad option on to the game, which refuses it with status 2.
"$prefix/$bin/vask-keno" --help | head -n 1 | grep -qx "Usage: vaskkeno \[OPTION\]..." ||
  fail "vask-keno --help does not show the game's help"
[ ! -e "$game_dir" ] || fail "vask-keno --help made a game directory"
status=0
"$prefix/$bin/vask-keno" --bogus 2>"$scratch/bogus.err" || status=$?
[ "$status" = 2 ] || fail "vask-keno --bogus exited with $status, not 2"
[ "$(head -n 1 "$scratch/bogus.err")" = "vaskkeno: unknown option '--bogus'" ] ||
  fail "vask-keno --bogus said: $(cat "$scratch/bogus.err")"
[ ! -e "$game_dir" ] || fail "vask-keno --bogus made a game directory"
# Every option is checked before anything is made: a --dir that cannot be played in too.
status=0
"$prefix/$bin/vask-keno" --dir "$scratch/no-such-directory" 2>"$scratch/no-dir.err" || status=$?
[ "$status" = 2 ] || fail "vask-keno --dir of a missing directory exited with $status, not 2"
[ "$(head -n 1 "$scratch/no-dir.err")" = "vaskkeno: $scratch/no-such-directory: no such directory" ] ||
  fail "vask-keno --dir of a missing directory said: $(cat "$scratch/no-dir.err")"
[ ! -e "$game_dir" ] || fail "vask-keno --dir of a missing directory made a game directory"

start_game
# The desktop matches the window to its entry by the window's class.
wm_class="$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/vask-keno.desktop")"
[ -n "$wm_class" ] || fail "the desktop entry names no StartupWMClass"
xdotool search --class "^$wm_class\$" >/dev/null || fail "no window of class $wm_class"
[ -d "$game_dir" ] || fail "the launcher made no game directory under XDG_DATA_HOME"
for file in "$prefix/$datadir"/data/*.DTB; do
  cmp -s "$file" "$game_dir/$(basename "$file")" || fail "$(basename "$file") was not copied into the game directory"
done
end_game

# A player's save file, as a game would have left it, must outlive the next start.
head -c 1166 /dev/urandom >"$game_dir/KENOPLYR.DTR"
cp "$game_dir/KENOPLYR.DTR" "$scratch/save-before"
# A data file the player damaged is put right from the installed copy, never through a
# link left where the launcher might copy it (leading out of the game directory).
printf 'damaged' >"$game_dir/KENOPAY.DTB"
printf 'outside' >"$scratch/outside"
ln -s "$scratch/outside" "$game_dir/KENOPAY.DTB.new"
printf 'banner' >"$scratch/outside-banner"
ln -sf "$scratch/outside-banner" "$game_dir/KENOBANR.DTB"
# What a launcher cut off in mid-copy leaves is cleared away by the next.
printf 'half' >"$game_dir/.vask-keno-copy.left"
start_game
[ ! -e "$game_dir/.vask-keno-copy.left" ] || fail "the copy a cut-off launcher left is still there"
[ "$(cat "$scratch/outside")" = outside ] && [ "$(cat "$scratch/outside-banner")" = banner ] ||
  fail "the launcher wrote a data file through a link"
[ ! -L "$game_dir/KENOPAY.DTB" ] && [ ! -L "$game_dir/KENOBANR.DTB" ] ||
  fail "the launcher left a data file a link"
cmp -s "$prefix/$datadir/data/KENOBANR.DTB" "$game_dir/KENOBANR.DTB" || fail "a data file behind a link was not replaced"
# Opened again from the menu while it runs: the second game stops at once with the lock
# message (on standard error, and in its window until that is closed) and status 4, and
# leaves the save file alone.
"$prefix/$bin/vask-keno" >"$scratch/again.log" 2>&1 &
again_pid=$!
expected="vaskkeno: VASK KENO is already running with $game_dir/KENOPLYR.DTR"
for _ in $(seq 1 600); do
  grep -qxF "$expected" "$scratch/again.log" && break
  kill -0 "$again_pid" 2>/dev/null || break
  sleep 0.05
done
grep -qxF "$expected" "$scratch/again.log" || fail "the second game did not say it was already running: $(cat "$scratch/again.log")"
kill -TERM "$again_pid" 2>/dev/null || true
again_status=0
wait "$again_pid" || again_status=$?
[ "$again_status" = 4 ] || fail "the second game ended with status $again_status, not 4"
kill -0 "$game_pid" 2>/dev/null || fail "the first game ended when the second started"
end_game
cmp -s "$scratch/save-before" "$game_dir/KENOPLYR.DTR" || fail "the second start changed the save file"
cmp -s "$prefix/$datadir/data/KENOPAY.DTB" "$game_dir/KENOPAY.DTB" || fail "a damaged data file was not replaced"

# Two launchers at once on a new game directory (two quick starts from the menu) both
# end as the game would: one plays, the other says the game is already running and
# ends with status 4; neither trips over the other's copying.
for pair in 1 2 3 4 5 6 7 8; do
  home="$scratch/pair-$pair"
  expected="vaskkeno: VASK KENO is already running with $home/vask-keno/KENOPLYR.DTR"
  XDG_DATA_HOME="$home" "$prefix/$bin/vask-keno" >"$scratch/pair-1.log" 2>&1 &
  first_pid=$!
  XDG_DATA_HOME="$home" "$prefix/$bin/vask-keno" >"$scratch/pair-2.log" 2>&1 &
  second_pid=$!
  for _ in $(seq 1 600); do
    grep -qxF "$expected" "$scratch/pair-1.log" "$scratch/pair-2.log" && break
    kill -0 "$first_pid" 2>/dev/null && kill -0 "$second_pid" 2>/dev/null || break
    sleep 0.05
  done
  if grep -qxF "$expected" "$scratch/pair-1.log"; then
    stopped_pid=$first_pid playing_pid=$second_pid playing_log="$scratch/pair-2.log"
  elif grep -qxF "$expected" "$scratch/pair-2.log"; then
    stopped_pid=$second_pid playing_pid=$first_pid playing_log="$scratch/pair-1.log"
  else
    kill -TERM "$first_pid" "$second_pid" 2>/dev/null || true
    fail "pair $pair: neither launcher said the game was already running: $(cat "$scratch/pair-1.log" "$scratch/pair-2.log")"
  fi
  # The one that plays has taken the lock and made the save file.
  for _ in $(seq 1 600); do
    [ "$(stat -c %s "$home/vask-keno/KENOPLYR.DTR" 2>/dev/null)" = 1166 ] && break
    kill -0 "$playing_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$playing_pid" 2>/dev/null || fail "pair $pair: the other game ended too: $(cat "$playing_log")"
  ! grep -q '^[a-z-]*: ' "$playing_log" || fail "pair $pair: the game that played said: $(cat "$playing_log")"
  kill -TERM "$stopped_pid"
  stopped_status=0
  wait "$stopped_pid" || stopped_status=$?
  [ "$stopped_status" = 4 ] || fail "pair $pair: the second game ended with status $stopped_status, not 4"
  game_pid=$playing_pid
  end_game
  for file in "$prefix/$datadir"/data/*.DTB; do
    cmp -s "$file" "$home/vask-keno/$(basename "$file")" || fail "pair $pair: $(basename "$file") was not copied"
  done
  # Nothing but the game's own files: no copy left half-made.
  [ -z "$(ls -A "$home/vask-keno" | grep -v '^KENO')" ] || fail "pair $pair: the game directory holds: $(ls -A "$home/vask-keno")"
done

if [ "$installed" = 1 ]; then
  passed=1
  echo "installed-game test passed"
  exit 0
fi

# Without its installed data files the launcher says where they should be, with the
# status of missing data files.
mv "$prefix/$datadir/data" "$scratch/data-aside"
status=0
"$prefix/$bin/vask-keno" 2>"$scratch/no-data.err" || status=$?
mv "$scratch/data-aside" "$prefix/$datadir/data"
[ "$status" = 3 ] || fail "the launcher without data files exited with $status, not 3"
[ "$(cat "$scratch/no-data.err")" = "vask-keno: $prefix/$datadir/data: the game's data files are missing; reinstall the game" ] ||
  fail "the launcher without data files said: $(cat "$scratch/no-data.err")"

"$(dirname "$0")/../../platform/desktop/uninstall" "$prefix" >/dev/null
leftover="$(find "$prefix" -mindepth 1 | sort | tr '\n' ' ')"
[ "$leftover" = "$prefix/share $prefix/share/applications $prefix/share/applications/other.desktop " ] ||
  fail "uninstall left: $leftover"
cmp -s "$scratch/save-before" "$game_dir/KENOPLYR.DTR" || fail "uninstall touched the save file"

passed=1
echo "install test passed"
