#!/usr/bin/env bash
# scripts/test in trees whose caches an earlier command left with the tests and
# the window off, a sanitizer and the fuzzer on (as scripts/play, a hand-made
# configure or another of its own trees would): the configure step is real,
# cmake's build step, ctest and scripts/setup are stand-ins. Each configure
# must give every option the tests rely on; each ctest call must say
# --no-tests=error and find tests in its tree.
set -euo pipefail
source_dir=${SOURCE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A checkout of the sources whose scripts/test is the real one and whose scripts/setup installs nothing.
checkout=$work/checkout tools=$work/tools
mkdir -p "$checkout/scripts" "$tools"
for entry in "$source_dir"/*; do
  case ${entry##*/} in scripts | build*) ;; *) ln -s "$entry" "$checkout/" ;; esac
done
ln -s "$source_dir/scripts/test" "$checkout/scripts/test"
printf '#!/bin/bash\n' >"$checkout/scripts/setup"
chmod +x "$checkout/scripts/setup"

export LOG=$work/log FAULTS=$work/faults REAL_CMAKE REAL_CTEST
REAL_CMAKE=$(command -v cmake) REAL_CTEST=$(command -v ctest)
: >"$LOG"
: >"$FAULTS"
export CMAKE_GENERATOR="Unix Makefiles" # whose trees list their targets under `help`
relied_on=(BUILD_TESTING ORVANDEL_WINDOW ORVANDEL_SANITIZE ORVANDEL_FUZZ CMAKE_BUILD_TYPE)

# cmake: a configure first plants the stale cache in a new tree, then runs; a build only checks that the tree has
# the target it names and leaves the fuzzer's stand-in where that is the one.
cat >"$tools/cmake" <<'EOF'
#!/bin/bash
tree="" target=""
for ((i = 1; i <= $#; i++)); do
  case ${!i} in
    -B) j=$((i + 1)) && tree=${!j} ;;
    --build) j=$((i + 1)) && tree=${!j} ;;
    --target) j=$((i + 1)) && target=${!j} ;;
  esac
done
if [ "$1" = --build ]; then
  [ -z "$target" ] || "$REAL_CMAKE" --build "$tree" --target help | grep -q "^\.\.\. $target\$" ||
    echo "$tree has no target $target" >>"$FAULTS"
  if [ "$target" = fuzz_keys ]; then
    mkdir -p "$tree/tests" && printf '#!/bin/bash\necho fuzz_keys >>"$LOG"\n' >"$tree/tests/fuzz_keys"
    chmod +x "$tree/tests/fuzz_keys"
  fi
  exit 0
fi
echo "configure $tree $*" >>"$LOG"
if [ ! -f "$tree/CMakeCache.txt" ]; then
  mkdir -p "$tree"
  printf '%s\n' BUILD_TESTING:BOOL=OFF ORVANDEL_WINDOW:BOOL=OFF ORVANDEL_SANITIZE:STRING=thread \
    ORVANDEL_FUZZ:BOOL=ON CMAKE_BUILD_TYPE:STRING=Release >"$tree/CMakeCache.txt"
fi
exec "$REAL_CMAKE" "$@"
EOF
# ctest: lists the tests the call would run, and notes a call that would not fail on none or finds none.
cat >"$tools/ctest" <<'EOF'
#!/bin/bash
echo "ctest $*" >>"$LOG"
[[ " $* " == *" --no-tests=error "* ]] || echo "ctest $* does not fail when it finds no tests" >>"$FAULTS"
total=$("$REAL_CTEST" -N "$@" | sed -n 's/^Total Tests: //p')
[ "${total:-0}" -gt 0 ] || echo "ctest $* finds no tests" >>"$FAULTS"
EOF
chmod +x "$tools/cmake" "$tools/ctest"

if ! PATH=$tools:$PATH "$checkout/scripts/test" >"$work/output" 2>&1; then
  cat "$work/output" >&2
  echo "stale_cache_test: scripts/test failed" >&2
  exit 1
fi
while read -r _ tree arguments; do
  for option in "${relied_on[@]}"; do
    [[ " $arguments " == *" -D$option="* ]] || echo "the configure of $tree leaves $option as its cache has it" >>"$FAULTS"
  done
done < <(grep '^configure ' "$LOG")
grep -q '^ctest ' "$LOG" || echo "scripts/test runs no ctest" >>"$FAULTS"
grep -q '^fuzz_keys$' "$LOG" || echo "scripts/test runs no fuzzer" >>"$FAULTS"
if [ -s "$FAULTS" ]; then
  sed 's/^/stale_cache_test: /' "$FAULTS" >&2
  exit 1
fi
echo "stale_cache_test: passed ($(grep -c '^configure ' "$LOG") trees configured, $(grep -c '^ctest ' "$LOG") test runs)"
