#!/usr/bin/env bash
# A key held down at the prompt, which the X server repeats: each repeat comes as a release and a press while
# the key is still down, and the window drops such releases. The command grows by the repeats while the key
# is held and stops growing as soon as it is let go: with the releases kept, twice the events would come in than
# the reader takes, one a frame, and the command would go on growing after the release.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

command -v xset >/dev/null || e2e_fail "xset is missing: install the Debian package x11-xserver-utils"

e2e_start
# The server's own repeat: after 660 ms, 25 times a second, faster than a release and a press each could be taken.
xset r on
xset r rate 660 25
xset q | grep -q "auto repeat:  on" || e2e_fail "the X server does not repeat held keys"

e2e_launch
e2e_wait_page 10
e2e_play @x @y

# The command's letters on the prompt row (27 at location 1).
typed_letters() {
  local row
  row=$(sed -n 27p <<<"$1")
  row=${row#> }
  row=${row%"${row##*[! ]}"}
  printf '%s\n' "$row"
}

# Held 2 s: about 34 presses. Were the releases kept, the reader would be some 27 events (0.9 s) behind at the
# release.
e2e_focus
xdotool keydown a
sleep 2
xdotool keyup a
# Nine frames for the last press and the release to be taken, then two readings fifteen frames apart.
sleep 0.3
first=$(e2e_mask_countdown <<<"$(e2e_screen)")
sleep 0.5
second=$(e2e_mask_countdown <<<"$(e2e_screen)")

letters=$(typed_letters "$first")
[[ $letters =~ ^A+$ ]] || { e2e_show_screen "$first"; e2e_fail "the prompt holds '$letters', not a run of A"; }
[ ${#letters} -ge 10 ] || e2e_fail "holding A for 2 s typed ${#letters} letters: the key was not repeated"
if [ "$second" != "$first" ]; then
  e2e_show_screen "$first" "0.3 s after the release"
  e2e_show_screen "$second" "0.8 s after the release"
  e2e_fail "the command still grew after the key was let go: from ${#letters} to $(typed_letters "$second" | tr -d '\n' | wc -c) letters"
fi
echo "e2e: holding A for 2 s typed ${#letters} letters, and none after the release"

# The held letters are a command like any other: Enter ends it, and it matches nothing.
e2e_command ""
E2E_STEPS+=("$letters")
e2e_wait_turn 5 "${E2E_STEPS[@]}"
echo "key_repeat_test: passed"
