#!/usr/bin/env bash
# Installs the game into a scratch prefix, starts it through the launcher under a private
# X server as a desktop would, starts it again and checks that the player's game
# directory and save file survive, then uninstalls and checks that only the installed
# files went.
#
# Usage: install_test.sh BUILD_DIR
set -euo pipefail

build="$(cd "${1:?usage: install_test.sh BUILD_DIR}" && pwd)"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/vk-install-XXXXXX")"
prefix="$scratch/prefix"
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
cmake --install "$build" --prefix "$prefix" >/dev/null

# What a desktop needs to list and start the game.
for file in bin/vaskkeno bin/vask-keno share/applications/vask-keno.desktop \
  share/icons/hicolor/48x48/apps/vask-keno.png share/man/man6/vask-keno.6; do
  [ -f "$prefix/$file" ] || fail "$file was not installed"
done
[ -x "$prefix/bin/vask-keno" ] || fail "the launcher is not executable"
desktop-file-validate "$prefix/share/applications/vask-keno.desktop" || fail "the desktop entry is not valid"
grep -qx "Exec=$prefix/bin/vask-keno" "$prefix/share/applications/vask-keno.desktop" ||
  fail "the desktop entry does not start the installed launcher"
[ "$(ls "$prefix/share/vask-keno/data" | wc -l)" = 10 ] || fail "not all ten data files were installed"

# A private X server; it tells its display number on the descriptor it is given.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
server_pid=$!
read -r -t 20 display <&"$display_fd" || fail "the X server did not start"
export DISPLAY=":$display"
export SDL_AUDIODRIVER=dummy

# Starts the game through the launcher, as the desktop entry does, and waits for its window.
start_game() {
  "$prefix/bin/vask-keno" >"$scratch/game.log" 2>&1 &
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

start_game
[ -d "$game_dir" ] || fail "the launcher made no game directory under XDG_DATA_HOME"
for file in "$prefix"/share/vask-keno/data/*.DTB; do
  cmp -s "$file" "$game_dir/$(basename "$file")" || fail "$(basename "$file") was not copied into the game directory"
done
end_game

# A player's save file, as a game would have left it, must outlive the next start.
head -c 1166 /dev/urandom >"$game_dir/KENOPLYR.DTR"
cp "$game_dir/KENOPLYR.DTR" "$scratch/save-before"
# A data file the player damaged is put right from the installed copy.
printf 'damaged' >"$game_dir/KENOPAY.DTB"
start_game
# Opened again from the menu while it runs: the second game stops at once with the lock
# message (on standard error, and in its window until that is closed) and status 4, and
# leaves the save file alone.
"$prefix/bin/vask-keno" >"$scratch/again.log" 2>&1 &
again_pid=$!
expected="VASK KENO is already running with $game_dir/KENOPLYR.DTR"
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
cmp -s "$prefix/share/vask-keno/data/KENOPAY.DTB" "$game_dir/KENOPAY.DTB" || fail "a damaged data file was not replaced"

"$(dirname "$0")/../../platform/desktop/uninstall" "$prefix" >/dev/null
leftover="$(find "$prefix" -type f)"
[ -z "$leftover" ] || fail "uninstall left: $leftover"
cmp -s "$scratch/save-before" "$game_dir/KENOPLYR.DTR" || fail "uninstall touched the save file"

passed=1
echo "install test passed"
