#!/usr/bin/env bash
# With no window manager: the window lies wholly on the screen where it was
# created, screen grabs read it without moving it, resizes from outside give
# way to its fixed size again while frames come, and keys and the close
# request reach it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_start none
e2e_launch
e2e_wait_page 10
read -r x y width height < <(e2e_window_place)
read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "$screen_width" ] && [ $((y + height)) -le "$screen_height" ] ||
  e2e_fail "the window lies at $x,$y with the size ${width}x$height, not wholly on the ${screen_width}x$screen_height screen"
[ "${width}x$height" = 640x480 ] || e2e_fail "the client area is ${width}x$height, not 640x480"

e2e_play @x @y
# Nothing holds the size here but the game itself; new sizes come while the countdown's frames are presented.
for step in $(seq 1 30); do
  xdotool windowsize "$E2E_WINDOW" $((700 + step * 7)) $((500 + step * 5))
  sleep "0.0$((step % 10))"
done
e2e_poll 5 e2e_window_size_is 640x480 || e2e_fail "after 30 resizes the window stays at $(e2e_window_place)"
e2e_expect_running "after 30 resizes"
e2e_wait_turn 5 "${E2E_STEPS[@]}"

e2e_play H
e2e_expect_row 1 "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME..."
[ "$(e2e_window_place)" = "$x $y 640 480" ] ||
  e2e_fail "the window moved from $x,$y to $(e2e_window_place) while it was read"

e2e_close
e2e_expect_exit_zero 10 "the close request"
echo "no_wm_test: passed"
