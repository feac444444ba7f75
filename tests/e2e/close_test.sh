#!/usr/bin/env bash
# The close button ends the game at once with exit code 0, whatever it shows:
# the opening page, a turn, the help and inventory pages, an answer page, the
# Martian's ending and the last page after the quit word; SIGINT, SIGTERM,
# SIGHUP and the window destroyed by another client end it the same way. One
# new game for each. Last, the display lost ends it with one line and an exit
# code that is not 0.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# new_game STEP...: a new game played through STEP... (as expected_screen reads them), each screen checked.
new_game() {
  e2e_launch
  e2e_wait_page 10
  e2e_play "$@"
}

read -ra to_ash <<<"$(e2e_path 1 8)"
read -ra to_martian <<<"$(e2e_path 1 20)"

e2e_start

new_game
e2e_ends_at_once "the opening page" e2e_close

new_game @x @y
e2e_ends_at_once "a turn" e2e_close

new_game @x @y HELP
e2e_ends_at_once "the help page" e2e_close

new_game @x @y HELP @a
e2e_ends_at_once "the help page after one key" e2e_close

new_game @x @y I
e2e_ends_at_once "the inventory page" e2e_close

new_game @x @y "${to_ash[@]}" "EXAMINE PILE OF ASH"
e2e_ends_at_once "an answer page" e2e_close

new_game @x @y "${to_martian[@]}" "TALK TO MARTIAN"
e2e_ends_at_once "the Martian's ending" e2e_close

new_game @x @y QUIT
e2e_expect_row 30 "Press any key to continue"
e2e_ends_at_once "the last page" e2e_close

new_game @x @y @n @o
e2e_ends_at_once "a turn while typing" e2e_signal INT

new_game @x @y HELP
e2e_ends_at_once "the help page" e2e_signal TERM

new_game @x @y I
e2e_ends_at_once "the inventory page" e2e_signal HUP

new_game @x @y @n
e2e_ends_at_once "a turn while typing" xdotool windowclose "$E2E_WINDOW"

new_game @x @y
kill "$E2E_XVFB_PID"
code=$(e2e_wait_exit 5) || e2e_fail "the game runs on without its display"
[ "$code" != 0 ] || e2e_fail "the lost display ended the game with exit code 0"
[ "$(wc -l <"$E2E_TMP/game.log")" -eq 1 ] || { cat "$E2E_TMP/game.log" >&2; e2e_fail "the lost display did not print one line"; }
echo "close_test: the lost display ended the game with exit code $code: $(cat "$E2E_TMP/game.log")"
echo "close_test: passed"
