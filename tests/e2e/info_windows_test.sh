#!/usr/bin/env bash
# Opens every information window from the Help menu of the built program under Xvfb, checks
# that it appears with its caption and takes a screenshot of each into the build folder.
# Arguments: the program, the build folder.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

inner() {
  local program="$1" out="$2"
  start_program "$program"
  # Help menu letter, caption of the window it opens, name of the screenshot.
  local cases=(
    "b|Corvane - Background|background"
    "i|Corvane - Instructions|instruct"
    "s|Corvane - Strata Patterns|patterns"
    "l|Corvane - License Agreement & Disclaimer|disclaimer"
    "a|About Corvane|about"
  )
  local entry letter caption name id
  for entry in "${cases[@]}"; do
    IFS='|' read -r letter caption name <<<"$entry"
    xdotool windowfocus --sync "$main"
    xdotool key alt+h
    sleep 0.3
    xdotool key "$letter"
    id="$(timeout 10 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n 1)" ||
      { echo "no window \"$caption\""; exit 1; }
    sleep 0.4
    import -window root "$out/e2e_info_$name.png"
    if [ "$name" = instruct ]; then
      # The chain: Appendix, then Continue, clicked where the design places them.
      click_button "$id" 4620 6600
      timeout 10 xdotool search --sync --onlyvisible \
        --name '^Corvane - Appendix for General Information Section$' >/dev/null ||
        { echo "no first appendix"; exit 1; }
      sleep 0.4
      import -window root "$out/e2e_info_appendix1.png"
      click_button "$(xdotool search --onlyvisible --name '^Corvane - Appendix for General Information Section$' | head -n 1)" 3600 6720
      timeout 10 xdotool search --sync --onlyvisible \
        --name '^Corvane - Appendix for Subsurface Data Section$' >/dev/null ||
        { echo "no second appendix"; exit 1; }
      sleep 0.4
      import -window root "$out/e2e_info_appendix2.png"
      click_button "$(xdotool search --onlyvisible --name '^Corvane - Appendix for Subsurface Data Section$' | head -n 1)" 4080 6780
      sleep 0.3
      continue
    fi
    xdotool key Return  # Enter on the focused OK hides the window
    sleep 0.3
  done
  local left
  for left in $(xdotool search --onlyvisible --name '^(Corvane - (Background|Instructions|Strata Patterns|Appendix.*|License.*)|About Corvane)$' 2>/dev/null); do
    echo "still shown after its OK: $(xdotool getwindowname "$left")"
    exit 1
  done
  echo "every information window opened and closed"
}

if [ "${1:-}" = --inner ]; then
  inner "$2" "$3"
  exit 0
fi
with_display bash "$0" --inner "$1" "$2"
