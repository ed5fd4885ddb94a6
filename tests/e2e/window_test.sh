#!/usr/bin/env bash
# Starts the built program under Xvfb, waits for the main window by its title, takes a
# screenshot into the build folder and checks the window's outer size (9600 x 7800 twips).
# Arguments: the program, the build folder.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
require_tools Xvfb xdotool xwininfo import

# Runs inside the X server that with_display starts.
inner() {
  local program="$1" shot="$2"
  start_program "$program"
  import -window root "$shot"
  local info width height
  info="$(xwininfo -id "$main")"
  width="$(sed -n 's/^ *Width: *//p' <<<"$info")"
  height="$(sed -n 's/^ *Height: *//p' <<<"$info")"
  echo "main window: ${width} x ${height} px, screenshot: $shot"
  if [ "$width" != 640 ] || [ "$height" != 520 ]; then
    echo "expected 640 x 520 px"
    exit 1
  fi
  kill -0 "$program_pid" || { echo "the program ended by itself"; exit 1; }
}

if [ "$1" = --inner ]; then
  inner "$2" "$3"
  exit 0
fi

program="$1"
build="$2"
shot="$build/e2e_main_window.png"
rm -f "$shot"
with_display bash "$0" --inner "$program" "$shot"
[ -s "$shot" ] || { echo "no screenshot"; exit 1; }
