#!/usr/bin/env bash
# The committed pattern pictures are exactly what the generator draws, run after run.
# Called with the program path and the build folder.
set -euo pipefail
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$build/make_patterns" "$out" >/dev/null
count=$(ls "$out"/*.pbm | wc -l)
[ "$count" -eq 36 ] || { echo "the generator drew $count pictures, not 36"; exit 1; }
diff -r "$out" "$root/resources/patterns"
