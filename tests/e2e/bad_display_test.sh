#!/usr/bin/env bash
# A display that answers but cannot hold the window ends the game within 2 s
# with one line on standard error and exit code 1, whatever the libraries
# would print of their own: a server without GLX, a server that refuses the
# connection, and OpenGL that can make no context. Ten starts for each.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
[ -x "$GAME_BIN" ] || e2e_fail "no game at $GAME_BIN: build the target orvandelquistrane"
work=$(mktemp -d "${TMPDIR:-/tmp}/bad_display.XXXXXX")
servers=()
cleanup() {
  local pid
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# An authority file of one cookie for any display, that the game is not given.
printf '\377\377\000\000\000\000\000\022MIT-MAGIC-COOKIE-1\000\0200123456789abcdef' >"$work/cookie"

# start_server NAME XVFB-ARGUMENT...: an Xvfb on a display number it picks itself; sets the variable NAME to
# the display.
start_server() {
  local name=$1
  shift
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp "$@" 3>"$work/$name" >"$work/$name.log" 2>&1 &
  servers+=($!)
  e2e_poll 10 test -s "$work/$name" || { cat "$work/$name.log" >&2; e2e_fail "Xvfb $* did not start"; }
  printf -v "$name" ':%s' "$(tr -dc 0-9 <"$work/$name")"
  e2e_poll 10 env DISPLAY="${!name}" XAUTHORITY="$work/cookie" xdpyinfo >/dev/null 2>&1 ||
    e2e_fail "Xvfb $* on ${!name} does not answer"
}
start_server no_glx -extension GLX
start_server refusing -auth "$work/cookie"
start_server plain

e2e_failing_starts 10 \
  "a server without GLX|DISPLAY=$no_glx" \
  "a server that refuses the connection|DISPLAY=$refusing XAUTHORITY=/dev/null" \
  "no OpenGL context (indirect rendering, which the server does not offer)|DISPLAY=$plain LIBGL_ALWAYS_INDIRECT=1" \
  "no OpenGL context (no driver)|DISPLAY=$plain LIBGL_DRIVERS_PATH=/nonexistent"
echo "bad_display_test: passed"
