#!/usr/bin/env bash
# Checks that the C++ sources are laid out as .clang-format says, with clang-format 14 (other
# versions lay out some constructs differently). Prints what would change and fails when
# anything would; with --fix, formats the files in place instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

format="$(command -v clang-format-14 || true)"
if [ -z "$format" ] && command -v clang-format >/dev/null &&
   clang-format --version | grep -q 'version 14\.'; then
  format="$(command -v clang-format)"
fi
[ -n "$format" ] || { echo "clang-format 14 is needed (Debian: clang-format-14)" >&2; exit 2; }

mapfile -t files < <(git ls-files -- src tests app bench fuzz tools | grep -E '\.(h|cpp)$')

if [ "${1:-}" = --fix ]; then
  "$format" -i "${files[@]}"
  exit 0
fi

status=0
for file in "${files[@]}"; do
  if ! "$format" "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" -; then
    status=1
  fi
done
[ "$status" -eq 0 ] || echo "Not formatted as .clang-format says; scripts/format_check.sh --fix formats them." >&2
exit "$status"
