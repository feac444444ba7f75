#!/usr/bin/env bash
# Thousands of key events at zero delay into the real window: on the help page
# (Shift presses, which only the event queue keeps, more than it holds) and at
# the prompt (letters and Backspaces). The window keeps redrawing, the close
# button still ends the game at once, the next reading's drain throws a flood
# away, and a flood at the prompt is worked off in order, to the last key.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

flood_pid=""
stop_flood() {
  [ -z "$flood_pid" ] || kill "$flood_pid" 2>/dev/null || true
  flood_pid=""
}

letters() { head -c "$1" /dev/zero | tr '\0' "$2"; }

e2e_start
trap 'stop_flood; e2e_cleanup' EXIT

# The help page, after its first key, waits for a typed key: 2800 Shift presses (8400 events, over the
# queue's 8191) leave it standing; one letter ends it, and the next reading drains the rest at once.
e2e_launch
e2e_wait_page 10
e2e_play @x @y H
e2e_focus
xdotool key --delay 0 --repeat 2800 shift
e2e_expect_row 1 "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME..."
e2e_key b
E2E_STEPS+=(@a @b)
e2e_wait_turn 3 "${E2E_STEPS[@]}"
e2e_play S

# 200 letters, 200 Backspaces, N and Enter at zero delay: 804 events, worked off at 30 a second in order,
# so the command is N and the walk goes back to location 1.
e2e_focus
xdotool type --delay 0 "$(letters 200 a)"
xdotool key --delay 0 --repeat 200 BackSpace
xdotool type --delay 0 n
xdotool key Return
e2e_still_redraws 1 "during the flood"
E2E_STEPS+=(N)
e2e_wait_turn 60 "${E2E_STEPS[@]}"
e2e_play H @a @b
e2e_ends_at_once "after the floods" e2e_close

# 2000 letters at the prompt (4000 events, two minutes of frames): the reading goes on and the close button
# still works.
e2e_launch
e2e_wait_page 10
e2e_play @x @y
e2e_focus
xdotool type --delay 0 "$(letters 2000 z)"
e2e_still_redraws 1 "during the flood"
e2e_ends_at_once "during the work-off of 4000 events at the prompt" e2e_close

# The close button on the help page while Shift presses pour in.
e2e_launch
e2e_wait_page 10
e2e_play @x @y H
e2e_focus
xdotool key --delay 0 --repeat 5000 shift &
flood_pid=$!
sleep 1
e2e_ends_at_once "on the help page during a flood" e2e_close
stop_flood
echo "flood_test: passed"
