#!/usr/bin/env bash
# The close button ends the game at once with exit code 0, whatever it shows:
# the opening page, a turn, the help and inventory pages, an answer page, the
# Martian's ending and the last page after the quit word; SIGINT and SIGTERM
# end it the same way. One new game for each.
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
echo "close_test: passed"
