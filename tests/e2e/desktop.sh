# What the end-to-end scripts share: a display of their own, finding the program's windows
# there and clicking places given in twips. Sourced by tests/e2e/*.sh.

# Runs a command with DISPLAY set to an Xvfb of its own. Xvfb picks a free display number itself
# (-displayfd), so tests run side by side never race for one, and it never resets (-noreset): a
# bare Xvfb resets when its last client leaves, and a program that connects during the reset
# cannot open the display and aborts. Returns the command's status.
with_display() {
  local dir xvfb status=0 i
  dir="$(mktemp -d /tmp/corvane-display.XXXXXX)"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$dir/display" \
    2>"$dir/xvfb.log" &
  xvfb=$!
  for i in $(seq 200); do
    [ -s "$dir/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$dir/display" ]; then
    echo "Xvfb did not start:"
    cat "$dir/xvfb.log"
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$dir"
    return 1
  fi
  DISPLAY=":$(tr -d '[:space:]' <"$dir/display")" "$@" || status=$?
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$dir"
  return "$status"
}

# Stops the script when a tool it needs is not installed.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)"; exit 1; }
  done
}

# Makes the run's own folder, dir, removed when the script ends, and sends what Qt keeps of the
# file dialog (its folders, its history) there, never to the settings of whoever runs the tests.
make_run_folder() {
  dir="$(mktemp -d "/tmp/corvane-$1.XXXXXX")"
  trap 'rm -rf "$dir"' EXIT
  export XDG_CONFIG_HOME="$dir/config"
}

MENU_BAR=18  # pixels above the client area of the main window

main_window() {
  timeout 30 xdotool search --sync --onlyvisible --name '^Corvane - Geologic Log Reporting$' |
    head -n 1
}

# Starts the program in the background (its process in program_pid) and waits for its main
# window (its id in main) and the first paint. The program ends with the script, unless
# program_pid has been emptied because it has already ended.
start_program() {
  "$1" &
  program_pid=$!
  trap '[ -z "${program_pid:-}" ] || { kill "$program_pid"; wait "$program_pid"; } 2>/dev/null || true' EXIT
  main="$(main_window)"
  [ -n "$main" ] || { echo "no main window"; exit 1; }
  sleep 0.5  # the first paint
}

# Clicks the point (x, y) twips inside the Header or Data frame, which stand at (60, 360) twips
# in the client area (15 twips a pixel).
click_frame() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove $((X + (60 + $1) / 15)) $((Y + MENU_BAR + (360 + $2) / 15)) click 1
}

# A click on a tab of the tab strip, by its place in pixels in the client area.
click_tab() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove $((X + $1)) $((Y + MENU_BAR + 12)) click 1
}

# Clicks the middle of a 915 x 375 twip button whose top-left corner stands at (left, top)
# twips in the window's client area (15 twips a pixel).
click_button() {
  local window="$1" left="$2" top="$3" X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + (left + 457) / 15)) $((Y + (top + 187) / 15)) click 1
}

# Waits for a shown window with the caption other than the one given, and gives it the keyboard
# (no window manager here does).
await_window() {
  local caption="$1" other="${2:-}" id i
  for i in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null); do
      if [ "$id" != "$other" ]; then
        xdotool windowfocus --sync "$id"
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  echo "no window \"$caption\"" >&2
  exit 1
}

wait_dialog_gone() {
  local i
  for i in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null || return 0
    sleep 0.1
  done
  echo "the dialog \"$1\" stayed open"
  exit 1
}

wait_for_file() {
  local i
  for i in $(seq 100); do [ -s "$1" ] && return 0; sleep 0.1; done
  echo "not written: $1"
  exit 1
}
