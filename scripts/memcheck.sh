#!/usr/bin/env bash
# Runs every test program of a build under valgrind's memcheck; any error fails the run.
# Usage: bash scripts/memcheck.sh build/test
set -euo pipefail
build=${1:-build/test}
export QT_QPA_PLATFORM=offscreen
mapfile -t tests < <(find "$build/tests" -maxdepth 2 -type f -executable -name 'test_*' | sort)
run() {
  log=$(mktemp)
  if valgrind -q --error-exitcode=99 --leak-check=no "$1" >"$log" 2>&1; then
    echo "memcheck clean: $(basename "$1")"
  else
    cat "$log"; echo "memcheck FAILED: $(basename "$1")"; rm -f "$log"; return 1
  fi
  rm -f "$log"
}
export -f run
printf '%s\n' "${tests[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run {}'
