#!/usr/bin/env bash
# File > Print Corvane Report in the built program under Xvfb, on a machine without a printer:
# the scale prompt, the page count question answered with Enter (Yes), then the PDF save dialog;
# the PDF written holds the report of the log typed. Every step waits for its window or file.
# Arguments: the program, the build folder.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
require_tools Xvfb xdotool pdftotext

inner() {
  local program="$1" dir="$2"
  start_program "$program"
  xdotool windowfocus --sync "$main"
  xdotool type --delay 5 'B-9'  # the focus starts in the boring number
  click_tab 170                 # Sub-Surface Data
  click_frame 1260 870          # To of row 1
  xdotool type --delay 5 '10'
  xdotool key Tab  # the depth is taken; the strata pick list opens and is left unused

  xdotool windowfocus --sync "$main"
  xdotool key alt+f
  xdotool key p
  local prompt
  prompt="$(await_window 'Log Report Scale')"
  xdotool type --delay 5 '5'
  xdotool key Return
  await_window 'Log Report Scale' "$prompt" >/dev/null  # "The Log Report will be  1 pages..."
  xdotool key Return
  await_window 'Save Corvane Report' >/dev/null
  xdotool type --delay 5 "$dir/report"
  xdotool key Return
  local i
  for i in $(seq 100); do [ -s "$dir/report.pdf" ] && return 0; sleep 0.1; done
  echo "no PDF written"
  exit 1
}

if [ "${1:-}" = --inner ]; then
  inner "$2" "$3"
  exit 0
fi

program="$(realpath "$1")"
make_run_folder print
# No print server: the report goes to the PDF named in the save dialog, never to a printer.
CUPS_SERVER="$dir/no-cups.sock" with_display bash "$0" --inner "$program" "$dir"
# The layout keeps the words of a line together (the spaced title and the double blanks of
# the footer come out closed up).
text="$(pdftotext -layout "$dir/report.pdf" -)"
status=0
for want in 'Report Date:' 'B-9' '10 T.D.' 'Page 1 of 1'; do
  grep -qF -- "$want" <<<"$text" || { echo "the PDF lacks \"$want\""; status=1; }
done
[ "$status" -eq 0 ] || { echo "--- the PDF's text"; echo "$text"; exit 1; }
echo "printed to a PDF through the scale prompt, the page count question and the save dialog"
