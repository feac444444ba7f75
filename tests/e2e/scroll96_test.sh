#!/usr/bin/env bash
# The garden of location 96, whose ten-row scene pushes the prompt to the last
# row of the text window: while a command is typed, every frame shows the turn
# one row higher (the prompt and the text on row 28, row 29 empty), however
# many frames pass, and a text too long for the prompt's row lifts it further.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_start
e2e_launch
e2e_wait_page 10
read -ra walk <<<"$(e2e_path 1 96)"
e2e_play @x @y "${walk[@]}"
steps=("${E2E_STEPS[@]}")

# The reading is under way with nothing typed: the banner's top row is gone, the box's
# bottom rule stands on row 27 and the prompt on row 28.
rule=$(printf '_%.0s' {1..72})
e2e_expect_row 1 "  /\\'   \`/\\                                                          /\\'   \`/\\"
e2e_expect_row 16 "$rule"
e2e_expect_row 27 "$rule"
e2e_expect_row 28 ">"
e2e_expect_row 29 ""
e2e_expect_row 30 ""

# Frame after frame the page is the same: the lift does not add up.
first=$(e2e_mask_countdown <<<"$(e2e_screen)")
sleep 1
again=$(e2e_screen)
[ "$(e2e_mask_countdown <<<"$again")" = "$first" ] || e2e_fail "the page moved between frames while nothing was typed"

typed=()
for letter in l o o k; do
  e2e_type "$letter"
  typed+=("@$letter")
  e2e_wait_turn 5 "${steps[@]}" "${typed[@]}"
done
e2e_expect_row 28 "> LOOK"
e2e_expect_row 29 ""

e2e_key BackSpace
typed+=(@$'\b')
e2e_wait_turn 5 "${steps[@]}" "${typed[@]}"
e2e_expect_row 28 "> LOO"

# 81 characters in all: too long for the prompt's row, so the text stands below the prompt on two rows,
# the last of them row 28, and the page is three rows higher than the saved turn.
long=$(printf 'k%.0s' {1..78})
e2e_type "$long"
for ((i = 0; i < ${#long}; i++)); do typed+=("@${long:i:1}"); done
e2e_wait_turn 15 "${steps[@]}" "${typed[@]}"
e2e_expect_row 26 ">"
e2e_expect_row 27 "LOO$(printf 'K%.0s' {1..77})"
e2e_expect_row 28 "K"
e2e_expect_row 29 ""

# An unknown command redraws the same turn, scrolled as before.
e2e_key Return
typed+=(@$'\r')
e2e_wait_turn 10 "${steps[@]}" "${typed[@]}"
[ "$(e2e_mask_countdown <<<"$E2E_LAST_SCREEN")" = "$first" ] || e2e_fail "the redrawn turn differs from the first one"

e2e_close
e2e_expect_exit_zero 10 "the close button"
echo "scroll96_test: passed"
