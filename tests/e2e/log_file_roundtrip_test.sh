#!/usr/bin/env bash
# A boring log typed into the built program under Xvfb, saved through the real file dialog with
# a name typed without its extension, the program ended and started again, the log opened, one
# more sampling method chosen from the pick list rebuilt from the opened methods, and saved again.
# Both files are compared with what the log holds. Every step waits for its window or its file.
# Arguments: the program, the build folder.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
require_tools Xvfb xdotool

# Row i of the lithology table: the top of its cells in twips.
row_top() { echo $((720 + 540 * ($1 - 1))); }

# The open list of a combo box: a window of its own, named after the program.
popup_shown() {
  local w
  for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = corvane ] && return 0
  done
  return 1
}

# Picks the item at position n (0 = first) of the pick list that takes the focus after the last
# step: opens its list, waits until it is shown (sending the key again if it was early), goes to the first item (the list may open under
# the pointer, which marks an item) and down, chooses, and waits until the list has closed.
pick() {
  local keys=(Home) i
  for ((i = 0; i < $1; i++)); do keys+=(Down); done
  # The pick list takes the focus once the step that opened it is handled, which on a loaded
  # machine can come after the key: then the key reached a field, which has no list to open,
  # and is sent again.
  local try
  for try in 1 2 3; do
    sleep 0.2
    xdotool key alt+Down
    for i in $(seq 50); do popup_shown && break; sleep 0.1; done
    popup_shown && break
  done
  popup_shown || { echo "the pick list did not open"; exit 1; }
  xdotool key "${keys[@]}" Return
  for i in $(seq 100); do popup_shown || return 0; sleep 0.1; done
  echo "the pick list stayed open"
  exit 1
}

# File menu item by its access letter, then the dialog that it opens, given its caption.
file_dialog() {
  xdotool windowfocus --sync "$main"
  xdotool key alt+f
  xdotool key "$1"
  local dialog
  dialog="$(timeout 10 xdotool search --sync --onlyvisible --name "^$2\$" | head -n 1)" ||
    { echo "no dialog \"$2\""; exit 1; }
  xdotool windowfocus --sync "$dialog"  # no window manager here gives it the keyboard
}

start() {
  start_program "$program"
  xdotool windowfocus --sync "$main"
}

inner() {
  program="$1"
  dir="$2"
  cd "$dir"
  start
  # Header: the focus starts in the boring number.
  xdotool type --delay 5 'B-7'
  xdotool key Tab
  xdotool type --delay 5 'ft'
  click_frame 5700 4700  # Sampling Methods, two lines
  xdotool type --delay 5 'SS - Split Spoon'
  xdotool key Return
  xdotool type --delay 5 'ST - Shelby Tube'

  click_tab 170  # Sub-Surface Data
  click_frame 1260 $(($(row_top 1) + 150))  # To of row 1
  xdotool type --delay 5 '5'
  xdotool key Tab  # the strata pick list opens over the pattern cell
  pick 1           # CL  -Clay
  xdotool type --delay 5 'CL'  # the focus went on to the code
  xdotool key Tab
  xdotool type --delay 5 'Brown clay'
  xdotool key Return
  xdotool type --delay 5 'stiff'
  xdotool key Tab
  xdotool type --delay 5 'S-1'
  xdotool key Tab  # the sampling-method pick list opens
  pick 0           # SS - Split Spoon
  xdotool type --delay 5 'Auger'
  click_frame 1260 $(($(row_top 2) + 150))  # To of row 2
  xdotool type --delay 5 '12.5'
  xdotool key Tab
  pick 7  # SA  -Sand
  xdotool type --delay 5 'SP'

  file_dialog a 'SaveAs Corvane File'
  xdotool type --delay 5 "$dir/boring"
  xdotool key Return
  wait_for_file "$dir/boring.cvn"

  xdotool windowfocus --sync "$main"
  xdotool key alt+f
  xdotool key x
  for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$program_pid" 2>/dev/null; then echo "File > Exit did not end the program"; exit 1; fi
  wait "$program_pid" || true
  program_pid=""

  start
  file_dialog o 'Open Corvane File'
  xdotool type --delay 5 "$dir/boring"
  xdotool key Return
  wait_dialog_gone 'Open Corvane File'
  click_tab 170
  click_frame 5400 $(($(row_top 2) + 150))  # Sampling Method of row 2
  pick 1  # ST - Shelby Tube, from the methods of the opened log
  file_dialog a 'SaveAs Corvane File'
  xdotool type --delay 5 "$dir/again"
  xdotool key Return
  wait_for_file "$dir/again.cvn"
}

if [ "${1:-}" = --inner ]; then
  inner "$2" "$3"
  exit 0
fi

program="$(realpath "$1")"
make_run_folder roundtrip
with_display bash "$0" --inner "$program" "$dir"

# The log as saved, lines ending in CR LF.
expect() { printf '%s\r\n' "$@"; }
header=('#TRUE#' '#FALSE#' '#FALSE#' '"B-7"' '"ft"' '""' '""' '""' '""' '""' '""' '""' '""' '""'
  '""' '""' '""' '""' '""' '"SS - Split Spoon' 'ST - Shelby Tube"' '""' 1 2
  '5,"CL","CL","Brown clay' 'stiff","S-1","SS - Split Spoon","Auger","",""')
expect "${header[@]}" '12.5,"SA","SP","","","","","",""' >"$dir/expected_first"
expect "${header[@]}" '12.5,"SA","SP","","","ST - Shelby Tube","","",""' >"$dir/expected_again"
status=0
cmp "$dir/boring.cvn" "$dir/expected_first" || { diff "$dir/boring.cvn" "$dir/expected_first" || true; status=1; }
cmp "$dir/again.cvn" "$dir/expected_again" || { diff "$dir/again.cvn" "$dir/expected_again" || true; status=1; }
[ "$status" -eq 0 ] && echo "saved, ended, opened and saved again: the log came back whole"
exit "$status"
