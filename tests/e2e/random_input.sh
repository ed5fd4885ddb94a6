#!/usr/bin/env bash
# Random input against the built program under Xvfb: first the fixed cases of
# random_input_cases (seeds that once found a fault, each with its count of events), then a run
# of SECONDS (60) seconds from a new seed, or from RANDOM_INPUT_SEED when it is set. A run fails
# when the program ends by itself, stops answering, or writes a sanitizer report; the program's
# output and its last events are then printed and kept in the build folder.
# Arguments: the program, the random_input driver, the build folder.
# Runs the one case given by RANDOM_INPUT_SEED (and RANDOM_INPUT_EVENTS) alone when it is set.
set -euo pipefail
for tool in Xvfb; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)"; exit 1; }
done
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

program="$(realpath "$1")"
driver="$(realpath "$2")"
build="$(realpath "$3")"
seconds="${SECONDS_OF_RANDOM_INPUT:-60}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cases="$here/random_input_cases"
again="bash $here/random_input.sh $program $driver $build"

# One run: seed, events (0: as many as the seconds allow), seconds.
run() {
  local seed="$1" events="$2" limit="$3" dir status=0
  dir="$(mktemp -d /tmp/corvane-random.XXXXXX)"
  mkdir -p "$dir"/{home,work,out,runtime}
  chmod 700 "$dir/runtime"
  if [ "$events" -gt 0 ]; then echo "random input: seed $seed, $events events"; else echo "random input: seed $seed"; fi
  # Everything the program and Qt write goes into the run's folder; no print server, so Print
  # takes the PDF path.
  (
    cd "$dir/work"
    HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_CACHE_HOME="$dir/home/.cache" \
      XDG_DATA_HOME="$dir/home/.local/share" XDG_RUNTIME_DIR="$dir/runtime" \
      CUPS_SERVER="$dir/no-cups.sock" \
      ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" UBSAN_OPTIONS="print_stacktrace=1" \
      LSAN_OPTIONS="suppressions=$here/../lsan.supp" \
      with_display "$driver" --seed "$seed" --events "$events" --seconds "$limit" \
      --out "$dir/out" -- "$program"
  ) || status=$?
  if [ "$status" -eq 0 ] && grep -qE 'Sanitizer|runtime error' "$dir/out/program.log"; then
    echo "the sanitizers reported a fault"
    status=1
  fi
  if [ "$status" -ne 0 ]; then
    local keep="$build/random_input-$seed"
    rm -rf "$keep"
    cp -r "$dir/out" "$keep"
    cp -r "$dir/work" "$keep/files"  # what the program saved and printed
    echo "--- the last events (all in $keep/events.log)"
    tail -n 25 "$keep/events.log"
    echo "--- the program's output ($keep/program.log)"
    tail -n 80 "$keep/program.log"
    [ ! -s "$keep/hang-backtrace.txt" ] || { echo "--- where it hangs"; cat "$keep/hang-backtrace.txt"; }
    echo "run again: RANDOM_INPUT_SEED=$seed RANDOM_INPUT_EVENTS=$(grep -c '^[0-9]' "$keep/events.log") $again"
  fi
  rm -rf "$dir"
  return "$status"
}

failed=0
if [ -n "${RANDOM_INPUT_SEED:-}" ]; then
  run "$RANDOM_INPUT_SEED" "${RANDOM_INPUT_EVENTS:-0}" "$seconds" || failed=1
  exit "$failed"
fi
if [ -f "$cases" ]; then
  while read -r seed events _; do
    [[ "$seed" =~ ^[0-9]+$ ]] || continue
    run "$seed" "$events" 600 || failed=1
  done <"$cases"
fi
run "$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')" 0 "$seconds" || failed=1
exit "$failed"
