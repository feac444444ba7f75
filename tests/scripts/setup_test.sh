#!/usr/bin/env bash
# scripts/setup against stand-ins for sudo, apt-get, dpkg-query and id: as a
# user, the install runs under sudo with DEBIAN_FRONTEND=noninteractive (sudo
# clears the environment, so it must be given after it); without apt-get it
# stops with one line that names the packages.
set -euo pipefail
setup=${SOURCE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}/scripts/setup
tools=$(mktemp -d)
trap 'rm -rf "$tools"' EXIT

stand_in() { printf '#!/bin/bash\n%s\n' "$2" >"$tools/$1" && chmod +x "$tools/$1"; }
stand_in id 'echo 1000'
stand_in sudo 'exec env -i PATH="$PATH" LOG="$LOG" "$@"' # sudo's env_reset
stand_in dpkg-query 'exit 1'                               # nothing is installed
stand_in apt-get 'echo "apt-get $1 DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-unset}" >>"$LOG"'
for tool in bash env grep cat; do ln -s "$(command -v "$tool")" "$tools/$tool"; done

export LOG=$tools/log
PATH=$tools "$setup" test >/dev/null
grep -q "^apt-get install DEBIAN_FRONTEND=noninteractive$" "$LOG" || {
  cat "$LOG" >&2
  echo "setup_test: apt-get install did not run non-interactively under sudo" >&2
  exit 1
}

rm "$tools/apt-get"
if message=$(PATH=$tools "$setup" build 2>&1); then
  echo "setup_test: setup without apt-get succeeded" >&2
  exit 1
fi
[ "$(wc -l <<<"$message")" -eq 1 ] && [[ $message == *"freeglut3-dev"* ]] || {
  echo "setup_test: without apt-get it said: $message" >&2
  exit 1
}
echo "setup_test: passed"
