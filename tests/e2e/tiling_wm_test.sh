#!/usr/bin/env bash
# Under i3, a tiling window manager that looks at a window's size hints only
# when it first maps it: the window floats at its fixed 640x480 where i3
# places it, shows its page again after a switch to another workspace and
# back, and, made full-screen and back again, stands centred in black and
# then at its own size again; on both ways of presenting.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

i3_command() { i3-msg -s "$E2E_TMP/i3.socket" "$@" >/dev/null; }

for name in copies swaps; do
  e2e_start i3
  e2e_launch_presenting "$name"
  e2e_wait_page 10
  read -r x y width height < <(e2e_window_place)
  [ "${width}x$height" = 640x480 ] || e2e_fail "with $name, i3 gave the client area ${width}x$height, not 640x480"
  # The game moves its window to the corner only for when nothing places it; i3 centres it.
  [ "$x" -gt 0 ] && [ "$y" -gt 0 ] || e2e_fail "with $name, the window lies at $x,$y: i3 did not place it"

  e2e_play @x @y
  i3_command workspace 2
  xev -name other >/dev/null 2>&1 &
  other=$!
  e2e_poll 10 xdotool search --onlyvisible --name '^other$' >/dev/null || e2e_fail "no window appeared on workspace 2"
  i3_command workspace 1
  e2e_wait_turn 5 "${E2E_STEPS[@]}"
  kill "$other"

  i3_command "[id=$E2E_WINDOW] fullscreen enable"
  e2e_poll 5 e2e_window_size_is 1024x768 || e2e_fail "with $name, full-screen gave the window $(e2e_window_place)"
  E2E_GRAB_OPTIONS=(--framed)
  e2e_wait_turn 5 "${E2E_STEPS[@]}"
  i3_command "[id=$E2E_WINDOW] fullscreen disable"
  e2e_poll 5 e2e_window_size_is 640x480 || e2e_fail "with $name, the window left full-screen at $(e2e_window_place)"
  E2E_GRAB_OPTIONS=()
  e2e_wait_turn 5 "${E2E_STEPS[@]}"

  e2e_play H
  e2e_expect_row 1 "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME..."
  e2e_close
  e2e_expect_exit_zero 10 "the close button"
  echo "tiling_wm_test: with $name, floating at $x,$y"
  e2e_cleanup
done
echo "tiling_wm_test: passed"
