#!/usr/bin/env bash
# Under matchbox, which gives every window the whole screen whatever its
# size hints: the page stands centred in the larger window with nothing but
# black around it, right after the start, after the window was covered and
# uncovered, and after pages change; on both ways of presenting, partial
# copies and whole-frame swaps.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

for name in copies swaps; do
  e2e_start matchbox
  E2E_GRAB_OPTIONS=(--framed)
  e2e_launch_presenting "$name"
  e2e_wait_page 10
  size=$("$SCREEN_GRAB" --window "$E2E_WINDOW" --size)
  [ "$size" != 640x480 ] || e2e_fail "matchbox kept the window at 640x480: nothing lies beside the page to check"

  xev -name cover >/dev/null 2>&1 &
  cover=$!
  e2e_poll 10 e2e_page_covered || e2e_fail "the covering window does not cover the game's"
  kill "$cover"
  e2e_wait_page 5

  e2e_play @x @y H @a @b @c
  e2e_close
  e2e_expect_exit_zero 10 "the close button"
  echo "whole_screen_wm_test: with $name, a ${size} window, black beside the page"
  e2e_cleanup
done
echo "whole_screen_wm_test: passed"
