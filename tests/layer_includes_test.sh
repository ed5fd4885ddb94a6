#!/usr/bin/env bash
# Fails when a source file includes what its layer must not see: layers include downward only,
# and only the Qt backend (and the programs built on it) includes Qt.
# Called with the source folder (the repository root by default).
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"
status=0

# The folders of src/ that each layer may include from (its own among them).
declare -A allowed=(
  [platform]="platform"
  [forms]="forms platform"
  [entry]="entry forms platform"
  [logfile]="logfile entry forms platform"
  [report]="report entry forms platform"
  [info]="info entry forms platform"
  [qt]="qt forms platform"
)

for layer in "${!allowed[@]}"; do
  [ -d "src/$layer" ] || { echo "src/$layer: no such layer"; status=1; continue; }
  while IFS= read -r hit; do
    file="${hit%%:*}"
    rest="${hit#*:}"
    line="${rest%%:*}"
    target="$(sed -E 's/^[^"]*"([^"]*)".*/\1/' <<<"${rest#*:}")"
    dir="${target%%/*}"
    # A target without a layer folder ("x.h", "../entry/x.h") would slip past the rule.
    if [ "$dir" = "$target" ] || [[ " ${allowed[$layer]} " != *" $dir "* ]]; then
      echo "$file:$line: src/$layer/ must not include \"$target\""
      status=1
    fi
  done < <(grep -rnE '^\s*#\s*include\s*"' "src/$layer" || true)
done
for dir in src/*/; do
  layer="$(basename "$dir")"
  [ -n "${allowed[$layer]+x}" ] || { echo "src/$layer: a layer the include rules do not know"; status=1; }
done

# Qt's headers: <QWidget>, <QtCore/qstring.h>, <qglobal.h>.
qt_include='^\s*#\s*include\s*<(Q[A-Za-z]*|Qt[A-Za-z]*/[^>]*|q[a-z0-9_]*\.h)>'
while IFS= read -r hit; do
  echo "${hit%%:*}:$(cut -d: -f2 <<<"$hit"): Qt is included only in src/qt/, app/ and their tests"
  status=1
done < <(grep -rnE "$qt_include" src tests fuzz tools --include='*.h' --include='*.cpp' \
           --exclude-dir=qt || true)

exit "$status"
