#!/usr/bin/env bash
# The two story endings in the real window: a word with the Martian at the pit,
# and the old man at the journey's end; each screen compared whole with the
# headless game's, and the program ends with exit code 0 at one new key.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# play_to_ending LOCATION COMMAND: a new game walked to LOCATION, where COMMAND is typed.
play_to_ending() {
  local walk
  read -ra walk <<<"$(e2e_path 1 "$1")"
  e2e_launch
  e2e_wait_page 10
  e2e_play @x @y "${walk[@]}" "$2"
  e2e_expect_row 30 "Press any key to continue"
}

# ends_at_next_key: the ending stays until a new key, then the game ends with 0.
ends_at_next_key() {
  sleep 0.5
  e2e_expect_running "before a new key"
  e2e_key space
  e2e_expect_exit_zero 10 "the key after the ending"
}

e2e_start

play_to_ending 20 "TALK TO MARTIAN"
e2e_expect_row 6 ""
ends_at_next_key

play_to_ending 201 "TALK TO OLD MAN"
e2e_expect_row 22 "-Orvandelquistrane-"
ends_at_next_key
echo "endings_test: passed"
