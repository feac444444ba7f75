#!/usr/bin/env bash
# A start without a display ends within 2 s with one line on standard error,
# nothing on standard output and exit code 1: 50 starts for each way of
# having none. Needs the game, but no X server.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
[ -x "$GAME_BIN" ] || e2e_fail "no game at $GAME_BIN: build the target orvandelquistrane"

# A display number that no server listens on, in the file system or the abstract namespace.
number=987
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || grep -q "X11-unix/X$number\$" /proc/net/unix; do
  number=$((number + 1))
done

e2e_failing_starts 50 \
  "DISPLAY unset|-u DISPLAY" \
  "DISPLAY empty|DISPLAY=" \
  "DISPLAY=:$number, no server|DISPLAY=:$number" \
  "DISPLAY=:$number.7, no server|DISPLAY=:$number.7"
echo "no_display_test: passed"
