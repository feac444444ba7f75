#!/usr/bin/env bash
# The whole story in the real window, typed with real key presses: from the
# opening page along the world's links to the last location, taking the five
# items on the way, the inventory page with all of them, and the victory
# ending with its last key. Every turn on the way is read back and compared
# whole with the headless game's screen after the same steps; the compass, the
# item notices and the fixed texts of the pages are also checked on their own.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

started_ms=$(e2e_now_ms)
steps=()

seconds_so_far() {
  local ms=$(($(e2e_now_ms) - started_ms))
  printf '%d.%01d' $((ms / 1000)) $((ms % 1000 / 100))
}

# notice_of SCREEN: the row below the scene box (the item notice where an item lies), trailing blanks dropped.
notice_of() {
  awk 'index($0, "________________________________________________________________________") == 1 { rules++; next }
       rules == 2 { sub(/ +$/, ""); print; exit }' <<<"$1"
}

# compass_shows SCREEN LETTER: the compass names the direction LETTER (N, E, S or W). The compass is found by
# its left arm, as a scene long enough to scroll moves it up.
compass_shows() {
  local -a rows
  local row=-1 i
  mapfile -t rows <<<"$1"
  for i in "${!rows[@]}"; do
    if [[ ${rows[i]} == '*---------------------------------* '* ]]; then
      row=$i
      break
    fi
  done
  [ "$row" -gt 0 ] || return 1
  case $2 in
  N) [ "${rows[row - 1]:38:1}" = N ] ;;
  S) [ "${rows[row + 1]:38:1}" = S ] ;;
  W) [ "${rows[row]:36:1}" = W ] ;;
  E) [ "${rows[row]:40:1}" = E ] ;;
  *) return 1 ;;
  esac
}

# enter COMMAND: types COMMAND in lower case (the reader shows and returns it upper-cased, and no Shift
# presses cost frames) and waits for the turn that follows it.
enter() {
  local text=$1
  e2e_command "${text,,}"
  steps+=("$text")
  e2e_wait_turn 10 "${steps[@]}"
}

# walk FROM TO: the shortest way between two locations, one direction letter a turn; before each move the
# compass must name the direction taken, as every link's direction is named there.
walk() {
  local letter
  for letter in $(e2e_path "$1" "$2"); do
    compass_shows "$E2E_LAST_SCREEN" "$letter" || {
      e2e_show_screen "$E2E_LAST_SCREEN"
      e2e_fail "on the way from $1 to $2, after ${#steps[@]} steps, the compass does not show $letter"
    }
    enter "$letter"
  done
  echo "at location $2 after ${#steps[@]} steps, $(seconds_so_far) s"
}

expect_notice() {
  local got
  got=$(notice_of "$E2E_LAST_SCREEN")
  [ "$got" = "$1" ] && return 0
  printf '   got: |%s|\nwanted: |%s|\n' "$got" "$1" >&2
  e2e_show_screen "$E2E_LAST_SCREEN"
  e2e_fail "the item notice below the scene differs, after ${#steps[@]} steps"
}

# take COMMAND FOUND CARRIED: at an item's location the notice first tells that it lies there, and after the
# take command that it is carried. The take answer itself is printed in place and cleared at once by the next
# turn, so the window shows only its effect.
take() {
  expect_notice "$2"
  enter "$1"
  expect_notice "$3"
}

e2e_start
e2e_launch
e2e_wait_page 10

# Two keys leave the opening page; the first turn stands at location 1.
e2e_key x y
steps=(@x @y)
e2e_wait_turn 10 "${steps[@]}"

walk 1 10
take "TAKE APPLE" "You find an apple resting on the ground." \
  "You take the apple and wonder if you should eat it now or later?"
walk 10 20
take "TAKE BIBLE" "From the corner of your eye, you see what appears to be a bible." \
  "You decide its for the best that you take it with you."
walk 20 32
take "TAKE BEER" "You can't believe what you see! A finely crafted bottle of beer." \
  "Now this is going to make the trek more enjoyable."
walk 32 48
take "TAKE TOFFEE" "Resting on the table, a bar of finely crafted toffee." \
  "This is worth more then money in my opinion."
walk 48 62
take "TAKE NEWSPAPER" "A neatly folded newspaper, maybe read by one person at least." \
  "Something to pass the time with. Wouldn't hurt in the least."
walk 62 201

# All five items, in the page's fixed order; one key closes it and location 201 is drawn again.
e2e_command i
steps+=(I)
e2e_wait_page 10 "${steps[@]}"
e2e_expect_row 1 "INVENTORY..."
row=3
for item in APPLES BEER TOFFEE NEWSPAPER BIBLE; do
  e2e_expect_row "$row" "$item"
  row=$((row + 1))
done
e2e_expect_row 8 ""
e2e_expect_row 9 "PRESS ANY KEY..."
e2e_key x
steps+=(@x)
e2e_wait_turn 10 "${steps[@]}"

# The old man at the last location ends the story; the keys of the command do not end the program.
e2e_command "talk to old man"
steps+=("TALK TO OLD MAN")
e2e_wait_page 10 "${steps[@]}"
e2e_expect_row 16 "You have done it, you have survived the Martian Invasion and now you may finally"
e2e_expect_row 17 "rest."
e2e_expect_row 20 "Thank you for playing"
e2e_expect_row 22 "-Orvandelquistrane-"
e2e_expect_row 30 "Press any key to continue"
e2e_expect_running "before the last key"
e2e_key x
e2e_expect_exit_zero 10 "the key after the victory ending"
echo "playthrough_test: passed, ${#steps[@]} steps in $(seconds_so_far) s"
