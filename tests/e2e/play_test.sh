#!/usr/bin/env bash
# A game played in the real window with real key presses, each screen read back
# and compared whole with the headless game's: the opening page, the first turn,
# a walk from the path to the Martians' pit, the help and inventory pages, and
# the quit word with its last key.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_start
e2e_launch
e2e_wait_page 10

# The first key leaves the page standing, the second starts the game.
e2e_play @x @y
e2e_expect_row 27 ">"
# Two hours from the second key: the first frames show 119 minutes and some seconds.
countdown=$(e2e_countdown "$E2E_LAST_SCREEN")
[[ $countdown == " 119:"* ]] || e2e_fail "the first countdown reads '$countdown', not 119 minutes and some seconds"

read -ra walk <<<"$(e2e_path 1 20)"
e2e_play "${walk[@]}"

# Help takes two presses: the first is thrown away with the buffered keys. Inventory takes one.
e2e_play H
e2e_expect_row 1 "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME..."
e2e_play @a @b INVENTORY
e2e_expect_row 1 "INVENTORY..."
e2e_expect_row 4 "PRESS ANY KEY..."
e2e_play @c

# Shift+Tab is a key like any other on a page. At the prompt Ctrl+Tab and Ctrl+Shift+Tab are Tab, and Ctrl+2,
# Ctrl+grave and Ctrl+@ type the character 0: none of them reaches the command. Ctrl+I still types its letter,
# and Ctrl+Space a blank, as Space does.
e2e_play INVENTORY
e2e_key shift+Tab
E2E_STEPS+=(@c)
e2e_wait_turn 5 "${E2E_STEPS[@]}"
e2e_key a ctrl+Tab b ctrl+2 c ctrl+grave d ctrl+shift+Tab e
E2E_STEPS+=(@a @b @c @d @e)
e2e_wait_turn 5 "${E2E_STEPS[@]}"
e2e_wait_screen '^> ABCDE *$' 1
e2e_key ctrl+at ctrl+i ctrl+space f
E2E_STEPS+=(@i "@ " @f)
e2e_wait_turn 5 "${E2E_STEPS[@]}"
e2e_wait_screen '^> ABCDEI F *$' 1
e2e_play @$'\r'

# The quit word leaves the turn standing, the word at the prompt, and asks for one more key.
e2e_play quit
e2e_expect_row 30 "Press any key to continue"
sleep 0.3
e2e_expect_running "before the last key"
e2e_key z
e2e_expect_exit_zero 10 "the key after QUIT"
echo "play_test: passed"
