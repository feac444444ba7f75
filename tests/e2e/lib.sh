# shellcheck shell=bash
# End-to-end harness for the real game window, sourced by the tests/e2e/*_test.sh
# cases: a private X server with a window manager, the game in it, typed keys,
# and the window read back into text by screen_grab.
#
# Debian packages: xvfb openbox i3-wm matchbox-window-manager xdotool x11-utils, faketime for time_test and
# x11-xserver-utils (xset) for key_repeat_test (scripts/setup test installs them).
#
# Environment (all optional; ctest passes GAME_BIN, SCREEN_GRAB and EXPECTED_SCREEN):
#   GAME_BIN         the game executable                        (default: build/orvandelquistrane)
#   SCREEN_GRAB      the screen_grab tool                       (default: build/tools/screen_grab)
#   WM_TOOL          the wm_tool tool                           (default: beside SCREEN_GRAB)
#   EXPECTED_SCREEN  the headless driver, tools/expected_screen (default: beside SCREEN_GRAB)
#   HIDE_COPY_SUB_BUFFER  the preload library that hides GLX_MESA_copy_sub_buffer (default: beside SCREEN_GRAB)
#
# A case: set -euo pipefail; source lib.sh; e2e_start; e2e_launch; then the checks.
# Every check prints what went wrong to stderr and returns non-zero, so under
# set -e the first failing check ends the case; the EXIT trap cleans up.

E2E_SOURCE_DIR=${SOURCE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
GAME_BIN=${GAME_BIN:-$E2E_SOURCE_DIR/build/orvandelquistrane}
SCREEN_GRAB=${SCREEN_GRAB:-$E2E_SOURCE_DIR/build/tools/screen_grab}
WM_TOOL=${WM_TOOL:-$(dirname "$SCREEN_GRAB")/wm_tool}
HIDE_COPY_SUB_BUFFER=${HIDE_COPY_SUB_BUFFER:-$(dirname "$SCREEN_GRAB")/libhide_copy_sub_buffer.so}

E2E_TMP=""
E2E_XVFB_PID=""
E2E_WM_PID=""
E2E_GAME_PID=""
E2E_WINDOW=""
E2E_STEPS=()
# Options for every screen_grab of the window, such as --framed where the window manager keeps it larger.
E2E_GRAB_OPTIONS=()

e2e_fail() {
  echo "e2e: $*" >&2
  return 1
}

# Milliseconds since the epoch, for deadlines finer than a second.
e2e_now_ms() { date +%s%3N; }

# Polls COMMAND... every E2E_POLL_INTERVAL seconds (default 0.1) until it succeeds or SECONDS pass; returns
# its last status.
e2e_poll() {
  local seconds=$1
  shift
  local deadline=$(($(e2e_now_ms) + seconds * 1000))
  until "$@"; do
    [ "$(e2e_now_ms)" -lt "$deadline" ] || return 1
    sleep "${E2E_POLL_INTERVAL:-0.1}"
  done
}

e2e_cleanup() {
  local pid
  for pid in "$E2E_GAME_PID" "$E2E_WM_PID" "$E2E_XVFB_PID"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      e2e_poll 5 e2e_gone "$pid" || kill -KILL "$pid" 2>/dev/null || true
    fi
  done
  [ -z "$E2E_TMP" ] || rm -rf "$E2E_TMP"
  E2E_GAME_PID="" E2E_WM_PID="" E2E_XVFB_PID="" E2E_TMP=""
}

e2e_gone() { ! kill -0 "$1" 2>/dev/null; }

e2e_display_ready() { [ -s "$E2E_TMP/display" ] && xdpyinfo >/dev/null 2>&1; }
e2e_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# e2e_start [openbox|i3|matchbox|none]: starts Xvfb on a display number it picks itself (so cases can run side by
# side) and the window manager on it: openbox (the default), which honours size hints whenever they come; i3,
# which tiles a window unless it finds a fixed size at the window's first map; matchbox, which gives every
# window the whole screen; or none at all.
e2e_start() {
  local wm=${1:-openbox} tool wm_command=()
  case $wm in
    openbox) wm_command=(openbox) ;;
    i3) wm_command=(i3 -a -c) ;; # the config file follows once the temporary folder is there
    matchbox) wm_command=(matchbox-window-manager) ;;
    none) ;;
    *) e2e_fail "e2e_start: no window manager named $wm" || return 1 ;;
  esac
  for tool in Xvfb xdotool xprop xdpyinfo "${wm_command[@]:0:1}"; do
    command -v "$tool" >/dev/null ||
      e2e_fail "$tool is missing: install the Debian packages xvfb openbox i3-wm matchbox-window-manager xdotool x11-utils" ||
      return 1
  done
  [ -x "$SCREEN_GRAB" ] || e2e_fail "no screen_grab at $SCREEN_GRAB: build the target screen_grab" || return 1
  [ -x "$WM_TOOL" ] || e2e_fail "no wm_tool at $WM_TOOL: build the target wm_tool" || return 1
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM

  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  e2e_poll 10 test -s "$E2E_TMP/display" || { cat "$E2E_TMP/xvfb.log" >&2; e2e_fail "Xvfb did not start"; return 1; }
  DISPLAY=":$(tr -dc 0-9 <"$E2E_TMP/display")"
  export DISPLAY
  e2e_poll 10 e2e_display_ready || { cat "$E2E_TMP/xvfb.log" >&2; e2e_fail "Xvfb on $DISPLAY does not answer"; return 1; }

  [ "$wm" != none ] || return 0
  if [ "$wm" = i3 ]; then
    # Without a config of its own, i3 would start its first-run wizard.
    printf '# i3 config file (v4)\nfont fixed\nipc-socket %s\n' "$E2E_TMP/i3.socket" >"$E2E_TMP/i3.config"
    wm_command+=("$E2E_TMP/i3.config")
  fi
  "${wm_command[@]}" >"$E2E_TMP/wm.log" 2>&1 &
  E2E_WM_PID=$!
  e2e_poll 10 e2e_wm_ready || { cat "$E2E_TMP/wm.log" >&2; e2e_fail "$wm did not start on $DISPLAY"; return 1; }
  # Announced is not yet ready: only a window it has mapped shows that it maps the game's.
  "$WM_TOOL" probe 20 || { cat "$E2E_TMP/wm.log" >&2; e2e_fail "$wm on $DISPLAY maps no window within 20 s"; return 1; }
}

e2e_find_window() {
  E2E_WINDOW=$(xdotool search --onlyvisible --name '^Untitled$' 2>/dev/null | head -n 1)
  [ -n "$E2E_WINDOW" ]
}

# e2e_launch [COMMAND...]: starts the game (through COMMAND, such as env with variables, when given; it must
# exec the game, so that the process is the game's) and waits until its window is mapped; sets E2E_GAME_PID
# and E2E_WINDOW. A wrapper shell waits for the game and writes its exit code, so e2e_wait_exit also works
# from a subshell.
e2e_launch() {
  [ -x "$GAME_BIN" ] || e2e_fail "no game at $GAME_BIN: build the target orvandelquistrane" || return 1
  rm -f "$E2E_TMP/game.pid" "$E2E_TMP/game.exit"
  (
    "$@" "$GAME_BIN" </dev/null >"$E2E_TMP/game.log" 2>&1 &
    echo $! >"$E2E_TMP/game.pid"
    status=0
    wait $! || status=$?
    echo "$status" >"$E2E_TMP/game.exit"
  ) &
  e2e_poll 10 test -s "$E2E_TMP/game.pid" || e2e_fail "the game did not start" || return 1
  E2E_GAME_PID=$(cat "$E2E_TMP/game.pid")
  E2E_STEPS=()
  if ! e2e_poll 10 e2e_find_window; then
    cat "$E2E_TMP/game.log" >&2
    e2e_fail "no window named Untitled appeared within 10 s"
    return 1
  fi
}

# The window's client area on the screen: its left and top pixel from the screen's corner, its width and height.
e2e_window_place() {
  xwininfo -id "$E2E_WINDOW" | awk -F: '
    /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
    /^ *Width/ { w = $2 } /^ *Height/ { h = $2 }
    END { if (w == "") exit 1; printf "%d %d %d %d\n", x, y, w, h }'
}

# e2e_window_size_is WIDTHxHEIGHT: the window's client area has that size.
e2e_window_size_is() { [ "$(e2e_window_place | awk '{ print $3 "x" $4 }')" = "$1" ]; }

# e2e_launch_presenting copies|swaps: e2e_launch, the game presenting its frames in partial copies where the
# display allows them (as it does here), or in whole-frame swaps, as where it does not.
e2e_launch_presenting() {
  case $1 in
    copies) e2e_launch ;;
    swaps)
      [ -f "$HIDE_COPY_SUB_BUFFER" ] || e2e_fail "no $HIDE_COPY_SUB_BUFFER: build the target hide_copy_sub_buffer" || return 1
      e2e_launch env LD_PRELOAD="$HIDE_COPY_SUB_BUFFER"
      ;;
    *) e2e_fail "e2e_launch_presenting: no way of presenting named $1" ;;
  esac
}

# Gives the game's window the keyboard focus, so typed keys go to it as a player's would.
e2e_focus() { xdotool windowactivate --sync "$E2E_WINDOW" >/dev/null 2>&1 || xdotool windowfocus --sync "$E2E_WINDOW"; }

# e2e_type TEXT: types TEXT, one key every 60 ms.
e2e_type() {
  e2e_focus
  xdotool type --delay 60 -- "$1"
}

# e2e_key KEYSYM...: presses and releases each key (combinations as in xdotool: ctrl+j, shift+Return).
e2e_key() {
  e2e_focus
  xdotool key --delay 60 -- "$@"
}

# The window as 30 lines of 80 characters.
e2e_screen() { "$SCREEN_GRAB" --window "$E2E_WINDOW" "${E2E_GRAB_OPTIONS[@]}"; }

e2e_show_screen() {
  local number=0 line
  echo "${2:-the screen}:" >&2
  while IFS= read -r line; do
    number=$((number + 1))
    printf '%2d|%s|\n' "$number" "$line" >&2
  done <<<"$1"
}

e2e_screen_matches() {
  E2E_LAST_SCREEN=$(e2e_screen) || return 1
  grep -qE -- "$1" <<<"$E2E_LAST_SCREEN"
}

# e2e_wait_screen PATTERN [SECONDS]: waits until a row of the window matches the extended regular expression.
e2e_wait_screen() {
  local pattern=$1 seconds=${2:-10}
  E2E_LAST_SCREEN=""
  e2e_poll "$seconds" e2e_screen_matches "$pattern" && return 0
  e2e_show_screen "$E2E_LAST_SCREEN"
  e2e_fail "no row matched /$pattern/ within $seconds s"
}

# e2e_expect_row ROW TEXT: row ROW (1 to 30) reads TEXT, trailing blanks aside.
e2e_expect_row() {
  local row=$1 wanted=$2 screen got
  screen=$(e2e_screen) || return 1
  got=$(sed -n "${row}p" <<<"$screen")
  got=${got%"${got##*[! ]}"}
  wanted=${wanted%"${wanted##*[! ]}"}
  [ "$got" = "$wanted" ] && return 0
  e2e_show_screen "$screen"
  printf '   got: |%s|\nwanted: |%s|\n' "$got" "$wanted" >&2
  e2e_fail "row $row differs"
}

# Closes the window as its close button does: through the window manager, which sends WM_DELETE_WINDOW.
e2e_close() { "$WM_TOOL" close "$E2E_WINDOW"; }

# e2e_wait_exit [SECONDS]: waits for the game to end (default 10 s) and prints its exit code.
e2e_wait_exit() {
  local seconds=${1:-10}
  if ! e2e_poll "$seconds" test -s "$E2E_TMP/game.exit"; then
    e2e_fail "the game still runs after $seconds s"
    return 1
  fi
  cat "$E2E_TMP/game.exit"
}

# e2e_expect_running WHAT: fails when the game has already ended (WHAT says before what).
e2e_expect_running() {
  [ ! -s "$E2E_TMP/game.exit" ] || e2e_fail "the game ended $*"
}

# e2e_expect_exit_zero SECONDS WHAT: waits for the game to end and fails unless its exit code is 0.
e2e_expect_exit_zero() {
  local seconds=$1 code
  shift
  code=$(e2e_wait_exit "$seconds") || return 1
  [ "$code" = 0 ] || e2e_fail "$* ended the game with exit code $code, not 0"
}

# e2e_ends_at_once WHAT STOP...: STOP (a command with its arguments) ends the game on WHAT within a second,
# with exit code 0.
e2e_ends_at_once() {
  local what=$1 started elapsed
  shift
  started=$(e2e_now_ms)
  "$@"
  e2e_expect_exit_zero 5 "$* on $what" || return 1
  elapsed=$(($(e2e_now_ms) - started))
  [ "$elapsed" -lt 1000 ] || e2e_fail "$* on $what: the game took $elapsed ms to end"
  echo "e2e: $* on $what: ended in $elapsed ms"
}

# --- Whole screens, against the headless game ---------------------------------------------------------------

EXPECTED_SCREEN=${EXPECTED_SCREEN:-$(dirname "$SCREEN_GRAB")/expected_screen}

# e2e_expected STEP...: the screen the window should show after STEP... (see tools/expected_screen.cpp),
# with the countdown's cells blanked, as e2e_mask_countdown does to a grabbed screen.
e2e_expected() { "$EXPECTED_SCREEN" --mask-countdown "$@"; }

# e2e_expected_unmasked STEP...: the same, countdown cells kept (for pages that have no countdown).
e2e_expected_unmasked() { "$EXPECTED_SCREEN" "$@"; }

# e2e_path FROM TO: the shortest walk between two locations, as direction letters separated by blanks.
e2e_path() { "$EXPECTED_SCREEN" --path "$1" "$2" | paste -sd " "; }

# The countdown's place, as the game's constants give it: its row, its first column (from 1) and its width.
read -r E2E_COUNTDOWN_ROW E2E_COUNTDOWN_COLUMN E2E_COUNTDOWN_WIDTH < <("$EXPECTED_SCREEN" --countdown-place) ||
  e2e_fail "$EXPECTED_SCREEN tells no countdown place: build the target expected_screen"

# Standard input to standard output: the countdown's cells blanked.
e2e_mask_countdown() {
  awk -v row="$E2E_COUNTDOWN_ROW" -v column="$E2E_COUNTDOWN_COLUMN" -v width="$E2E_COUNTDOWN_WIDTH" \
    'NR == row { $0 = substr($0, 1, column - 1) sprintf("%" width "s", "") substr($0, column + width) } { print }'
}

# e2e_countdown SCREEN: prints the countdown (" ###:##.###") and succeeds, or fails when there is none.
e2e_countdown() {
  local row
  row=$(sed -n "${E2E_COUNTDOWN_ROW}p" <<<"$1")
  row=${row:E2E_COUNTDOWN_COLUMN-1:E2E_COUNTDOWN_WIDTH}
  [[ $row =~ ^\ [\ 0-9]{2}[0-9]:[\ 0-9][0-9]\.[0-9]{3}$ ]] || return 1
  printf '%s\n' "$row"
}

# e2e_countdown_ms TEXT: the countdown text as whole milliseconds.
e2e_countdown_ms() {
  local minutes=${1%%:*} seconds=${1#*:}
  minutes=${minutes// /} seconds=${seconds// /}
  echo $((10#$minutes * 60000 + 10#${seconds%.*} * 1000 + 10#${seconds#*.}))
}

# e2e_still_redraws SECONDS WHAT: two grabs SECONDS apart show a reading whose countdown has moved on; prints
# the first countdown.
e2e_still_redraws() {
  local first second
  first=$(e2e_countdown "$(e2e_screen)") || e2e_fail "no countdown $2"
  sleep "$1"
  second=$(e2e_countdown "$(e2e_screen)") || e2e_fail "no countdown $2"
  [ "$(e2e_countdown_ms "$second")" -lt "$(e2e_countdown_ms "$first")" ] ||
    e2e_fail "the countdown stood at $first for $1 s $2"
  printf '%s\n' "$first"
}

e2e_show_difference() {
  diff <(printf '%s\n' "$1") <(printf '%s\n' "$2") | sed 's/^/  /' >&2 || true
}

e2e_turn_matches() {
  E2E_LAST_SCREEN=$(e2e_screen) || return 1
  e2e_countdown "$E2E_LAST_SCREEN" >/dev/null || return 1
  [ "$(e2e_mask_countdown <<<"$E2E_LAST_SCREEN")" = "$E2E_WANTED" ]
}

e2e_page_matches() {
  E2E_LAST_SCREEN=$(e2e_screen) || return 1
  [ "$E2E_LAST_SCREEN" = "$E2E_WANTED" ]
}

# The window's pixels no longer read as the page (another window lies over them).
e2e_page_covered() {
  [ "$(e2e_screen 2>/dev/null)" != "$(e2e_expected_unmasked "${E2E_STEPS[@]}")" ]
}

# e2e_wait_turn SECONDS STEP...: waits until the window shows a reading under way (a countdown in its place) and,
# the countdown aside, the very screen of STEP...; only then do typed keys reach the command.
e2e_wait_turn() { e2e_wait_expected turn "$@"; }

# e2e_wait_page SECONDS STEP...: waits until the window shows exactly the screen of STEP... (a page without a
# countdown: the opening page, help, inventory, answers, endings).
e2e_wait_page() { e2e_wait_expected page "$@"; }

# e2e_wait_expected turn|page SECONDS STEP...: the two waits above; on failure the window's screen and its
# difference from the wanted one.
e2e_wait_expected() {
  local kind=$1 seconds=$2 got
  shift 2
  if [ "$kind" = turn ]; then
    E2E_WANTED=$(e2e_expected "$@") || return 1
  else
    E2E_WANTED=$(e2e_expected_unmasked "$@") || return 1
  fi
  e2e_poll "$seconds" "e2e_${kind}_matches" && return 0
  e2e_show_screen "$E2E_LAST_SCREEN"
  echo "difference (< window, > expected):" >&2
  got=$E2E_LAST_SCREEN
  [ "$kind" = page ] || got=$(e2e_mask_countdown <<<"$E2E_LAST_SCREEN")
  e2e_show_difference "$got" "$E2E_WANTED"
  e2e_fail "after $* the window does not show the expected $kind within $seconds s"
}

# e2e_command TEXT: types TEXT and presses Enter (a typed line feed would not be Enter).
e2e_command() {
  e2e_focus
  [ -z "$1" ] || xdotool type --delay 60 -- "$1"
  xdotool key --delay 60 Return
}

e2e_screen_is_expected() { e2e_turn_matches || [ "$E2E_LAST_SCREEN" = "$E2E_WANTED_PAGE" ]; }

# e2e_step STEP: presses the keys of one step as expected_screen reads it: @C one key (C a letter, a blank,
# Backspace or Enter), anything else a command and Enter.
e2e_step() {
  case $1 in
    @$'\b') e2e_key BackSpace ;;
    @$'\r') e2e_key Return ;;
    @' ') e2e_key space ;;
    @?) e2e_type "${1:1}" ;;
    *) e2e_command "$1" ;;
  esac
}

# e2e_play STEP...: plays each step in the window and, before the next, waits until the window shows the screen
# that expected_screen gives for all steps so far (E2E_STEPS, reset by e2e_launch): a turn whose reading is
# under way, or a page standing still. A key that leaves its page as it was gets 0.3 s to be taken.
e2e_play() {
  local step
  for step in "$@"; do
    e2e_step "$step"
    E2E_STEPS+=("$step")
    [[ $step != @? ]] || sleep 0.3
    E2E_WANTED=$(e2e_expected "${E2E_STEPS[@]}") || return 1
    E2E_WANTED_PAGE=$(e2e_expected_unmasked "${E2E_STEPS[@]}") || return 1
    E2E_POLL_INTERVAL=0.05 e2e_poll 10 e2e_screen_is_expected && continue
    e2e_show_screen "$E2E_LAST_SCREEN"
    echo "difference (< window, > expected, countdown masked):" >&2
    e2e_show_difference "$(e2e_mask_countdown <<<"$E2E_LAST_SCREEN")" "$E2E_WANTED"
    e2e_fail "after ${E2E_STEPS[*]} the window does not show the expected screen within 10 s"
  done
}

# Sends a signal to the game process.
e2e_signal() { kill -s "$1" "$E2E_GAME_PID"; }

# --- Starts that must fail ----------------------------------------------------------------------------------

# e2e_failing_starts STARTS CASE...: each CASE ("what it is|the arguments env needs for it") starts the game
# STARTS times; every start must end within 2 s with exit code 1, one line on standard error and nothing on
# standard output. Prints each case's line.
e2e_failing_starts() {
  local starts=$1 entry what start code problem out err
  shift
  out=$(mktemp) err=$(mktemp)
  for entry in "$@"; do
    what=${entry%%|*}
    local -a environment
    read -ra environment <<<"${entry#*|}"
    for ((start = 1; start <= starts; start++)); do
      code=0
      env "${environment[@]}" timeout -k 1 2 "$GAME_BIN" </dev/null >"$out" 2>"$err" || code=$?
      problem=""
      if [ "$code" -eq 124 ] || [ "$code" -eq 137 ]; then
        problem="still running after 2 s"
      elif [ "$code" -ne 1 ]; then
        problem="exit code $code, not 1"
      elif [ "$(wc -l <"$err")" -ne 1 ] || [ "$(wc -c <"$err")" -lt 2 ] || [ -n "$(tail -c 1 "$err")" ]; then
        problem="standard error is not one line"
      elif [ -s "$out" ]; then
        problem="it printed on standard output"
      fi
      if [ -n "$problem" ]; then
        echo "e2e: $what, start $start: $problem; standard error:" >&2
        cat "$err" >&2
        rm -f "$out" "$err"
        return 1
      fi
    done
    echo "e2e: $what: $starts of $starts starts ended with code 1 and: $(cat "$err")"
  done
  rm -f "$out" "$err"
}
