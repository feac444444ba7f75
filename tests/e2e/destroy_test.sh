#!/usr/bin/env bash
# The window destroyed by another client ends the game at once with exit code
# 0 while a page waits for a key and nothing is drawn (close_test has it while
# typing): the opening, inventory and help pages, six new games each.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Each page: its name, then the steps that lead to it (as expected_screen reads them).
pages=("the opening page|" "the inventory page|@x @y I" "the help page|@x @y HELP")
rounds=6

e2e_start
for ((round = 1; round <= rounds; round++)); do
  for entry in "${pages[@]}"; do
    read -ra steps <<<"${entry#*|}"
    e2e_launch
    e2e_wait_page 10
    e2e_play "${steps[@]}"
    e2e_ends_at_once "${entry%%|*}, game $round" xdotool windowclose "$E2E_WINDOW"
  done
done
echo "destroy_test: passed (${#pages[@]} pages, $rounds games each)"
