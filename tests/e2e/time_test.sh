#!/usr/bin/env bash
# The two hours of the game, run 500 times faster by libfaketime (the wall clock
# and the monotonic clock alike, as the game's clock reads both): the countdown
# runs down at the prompt and the time-up screen follows, also when the hours
# run through local midnight; time that runs out on the help page ends the game
# at the next reading.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

speed=500
limit_ms=$((7200 * 1000 / speed)) # the two hours, in real milliseconds
libfaketime=""
for candidate in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
  [ -e "$candidate" ] && libfaketime=$candidate && break
done
[ -n "$libfaketime" ] || e2e_fail "libfaketime is missing: install the Debian package faketime"

time_up_rows=(
  "Before you know it, you find yourself standing in the middle of a feild."
  "About ten feet or so ahead of you is what appears to be that of a creature"
  "in its metal body...it see's you, and before you know it, it cuts you down"
  "in you prime."
)

# launch_fast FAKETIME: a new game on a clock given by FAKETIME, in the zone UTC; sets launched_ms.
launch_fast() {
  launched_ms=$(e2e_now_ms)
  e2e_launch env TZ=UTC0 LD_PRELOAD="$libfaketime" FAKETIME="$1" FAKETIME_DONT_FAKE_MONOTONIC=0
  e2e_wait_page 10
}

# leave_opening_page: the two keys; sets left_ms, the real time of the second key.
leave_opening_page() {
  e2e_key x
  left_ms=$(e2e_now_ms)
  e2e_key y
}

# watch_countdown: samples the window until the time-up screen shows; each sample "REAL_MS COUNTDOWN_MS" goes to
# the array samples, and up_ms is the real time at which the time-up screen was first seen.
watch_countdown() {
  local screen countdown deadline=$(($(e2e_now_ms) + 120000))
  samples=()
  while [ "$(e2e_now_ms)" -lt "$deadline" ]; do
    screen=$(e2e_screen)
    if [ "$(sed -n 30p <<<"$screen")" = "Press any key to continue$(printf '%55s' '')" ]; then
      up_ms=$(e2e_now_ms)
      return 0
    fi
    if countdown=$(e2e_countdown "$screen"); then
      samples+=("$(e2e_now_ms) $(e2e_countdown_ms "$countdown")")
    fi
    sleep 0.1
  done
  e2e_show_screen "$screen"
  e2e_fail "no time-up screen within 120 s"
}

# countdown_falls_steadily: every sample is below the one before, and by no more than the time between them
# (plus 2 s, for a frame on show that a loaded machine has left behind) allows at this speed.
countdown_falls_steadily() {
  local i now left previous_now previous_left fell most
  [ "${#samples[@]}" -ge 20 ] || e2e_fail "only ${#samples[@]} countdown samples"
  read -r previous_now previous_left <<<"${samples[0]}"
  for ((i = 1; i < ${#samples[@]}; i++)); do
    read -r now left <<<"${samples[i]}"
    fell=$((previous_left - left))
    most=$(((now - previous_now + 2000) * speed))
    [ "$fell" -gt 0 ] || e2e_fail "the countdown went from $previous_left ms to $left ms (sample $i)"
    [ "$fell" -le "$most" ] || e2e_fail "the countdown fell from $previous_left ms to $left ms in $((now - previous_now)) ms"
    previous_now=$now previous_left=$left
  done
}

# time_up_screen_stands: the four rows on rows 1 to 4, nothing below them but the message on row 30; Shift
# alone leaves it standing, a letter ends the game with exit code 0.
time_up_screen_stands() {
  local row
  for row in 1 2 3 4; do e2e_expect_row "$row" "${time_up_rows[row - 1]}"; done
  for row in $(seq 5 29); do e2e_expect_row "$row" ""; done
  e2e_expect_row 30 "Press any key to continue"
  e2e_key shift
  sleep 0.5
  e2e_expect_running "on Shift alone, at the time-up screen"
  e2e_key q
  e2e_expect_exit_zero 10 "the key after the time-up screen"
}

# ended_on_time: the time-up screen came when two hours had run since the opening page was left; a slow
# window or a loaded machine can only make it late, so late is allowed up to 15 s.
ended_on_time() {
  local took=$((up_ms - left_ms))
  [ "$took" -ge "$((limit_ms - 200))" ] || e2e_fail "the time ran out after $took ms, before the $limit_ms ms of two hours"
  [ "$took" -le "$((limit_ms + 15000))" ] || e2e_fail "the time ran out after $took ms, long after $limit_ms ms"
  echo "time_test: the time ran out $took ms after the opening page (two hours: $limit_ms ms)"
}

e2e_start

# At the prompt, from now.
launch_fast "+0 x$speed"
leave_opening_page
e2e_wait_turn 10 @x @y
e2e_type wait
e2e_wait_screen '^> WAIT *$' 5
watch_countdown
countdown_falls_steadily
ended_on_time
time_up_screen_stands

# From 23:00:00: midnight comes after 3600 s of the game's clock, 7.2 s real, when the opening page has long
# been left and more than an hour of the two is still to run.
launch_fast "@2024-06-30 23:00:00 x$speed"
leave_opening_page
midnight_ms=$((launched_ms + 3600 * 1000 / speed))
[ "$left_ms" -lt "$((midnight_ms - 2000))" ] || e2e_fail "the opening page was left too late to see midnight pass"
watch_countdown
countdown_falls_steadily
before=0 after=0
for sample in "${samples[@]}"; do
  read -r now left <<<"$sample"
  [ "$now" -ge "$((midnight_ms - 1000))" ] || before=$((before + 1))
  [ "$now" -le "$((midnight_ms + 1000))" ] || after=$((after + 1))
done
[ "$before" -ge 5 ] && [ "$after" -ge 5 ] ||
  e2e_fail "too few countdown samples around midnight: $before before, $after after"
ended_on_time
time_up_screen_stands

# On the help page the time runs out unseen; the next reading's first frame shows the time-up screen.
launch_fast "+0 x$speed"
e2e_play @x @y HELP
sleep "$(((limit_ms + 1000) / 1000))"
e2e_expect_row 1 "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME..."
e2e_key a
sleep 0.3
e2e_key b
e2e_wait_screen '^Press any key to continue' 10
time_up_screen_stands

# Both clocks set back an hour during a reading (libfaketime reads its file again every second): the window
# goes on redrawing, and the close button ends the game at once.
echo "+0" >"$E2E_TMP/clock"
e2e_launch env LD_PRELOAD="$libfaketime" FAKETIME_TIMESTAMP_FILE="$E2E_TMP/clock" FAKETIME_CACHE_DURATION=1 \
  FAKETIME_DONT_FAKE_MONOTONIC=0
e2e_wait_page 10
e2e_play @x @y
echo "-1h" >"$E2E_TMP/clock"
sleep 2
countdown=$(e2e_still_redraws 1 "after the clock was set back")
[ "$(e2e_countdown_ms "$countdown")" -gt $((150 * 60000)) ] ||
  e2e_fail "the countdown reads $countdown: the clock was not set back"
e2e_ends_at_once "after the clock was set back" e2e_close
echo "time_test: passed"
