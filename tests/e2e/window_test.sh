#!/usr/bin/env bash
# The real window: its fixed 640 by 480 client area, its two colours, the
# opening page read back from its pixels, the page whole again after the
# window was covered and uncovered, minimised and shown again, and after a
# resize attempt, and the close button.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_start
e2e_launch
e2e_wait_screen '^THE MARTIANS ARRIVE:'

size=$("$SCREEN_GRAB" --window "$E2E_WINDOW" --size)
[ "$size" = 640x480 ] || e2e_fail "the client area is $size, not 640x480"

xdotool windowsize "$E2E_WINDOW" 800 600
sleep 1
size=$("$SCREEN_GRAB" --window "$E2E_WINDOW" --size)
[ "$size" = 640x480 ] || e2e_fail "after a resize to 800x600 the client area is $size, not 640x480"

colours=$("$SCREEN_GRAB" --window "$E2E_WINDOW" --colors | paste -sd " ")
[ "$colours" = "000000 00AA00" ] || e2e_fail "the window shows the colours $colours, not just 000000 and 00AA00"

e2e_expect_row 2 "THE MARTIANS ARRIVE:"
e2e_wait_page 5 # exactly the opening page, after the resize attempt too

# Another window over the game's, then gone again: the window shows the page again, to the pixel.
eval "$(xdotool getwindowgeometry --shell "$E2E_WINDOW")"
xev -name cover -geometry "${WIDTH}x${HEIGHT}+${X}+${Y}" >/dev/null 2>&1 &
cover=$!
e2e_poll 10 xdotool search --onlyvisible --name '^cover$' >/dev/null || e2e_fail "the covering window did not appear"
cover_window=$(xdotool search --onlyvisible --name '^cover$' | head -n 1)
xdotool windowmove --sync "$cover_window" "$X" "$Y" windowraise "$cover_window"
e2e_poll 5 e2e_page_covered || e2e_fail "the covering window does not cover the game's"
kill "$cover"
e2e_wait_page 5

xdotool windowminimize --sync "$E2E_WINDOW"
e2e_focus
e2e_wait_page 5

e2e_close
e2e_expect_exit_zero 10 "the close button"
echo "window_test: passed"
