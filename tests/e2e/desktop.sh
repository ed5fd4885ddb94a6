# What the end-to-end scripts share: finding the program's windows under Xvfb and clicking
# places given in twips. Sourced by tests/e2e/*_test.sh.

MENU_BAR=18  # pixels above the client area of the main window

main_window() {
  timeout 30 xdotool search --sync --onlyvisible --name '^Corvane - Geologic Log Reporting$' |
    head -n 1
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
