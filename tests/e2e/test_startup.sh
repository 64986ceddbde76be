#!/usr/bin/env bash
# Start-up: the main window appears with its caption and designed size. A
# screenshot with a short page typed in and the Format menu open goes into
# the build folder (main-window.png beside the program); scripts/screenshot
# puts it into docs/ for the README.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require xclip

e2e_start_app

e2e_type $'<HTML>\n<BODY>\n  <H1>Witaj!</H1>\n<P>Strona pisana w HTML Veltrane.</P>\n'
e2e_key BackSpace BackSpace
e2e_type $'</BODY>\n</HTML>'
e2e_key alt+f
sleep 0.5
shot="$E2E_TMP/main-window.png"
e2e_screenshot "$shot"
e2e_key Escape
cp "$shot" "$(dirname "$E2E_PROGRAM")/main-window.png"

caption="$(e2e_window_name)"
[[ "$caption" == "HTML Editor" ]] ||
  e2e_fail "the window's caption is \"$caption\", expected \"HTML Editor\""

eval "$(timeout 5 xdotool getwindowgeometry --shell "$E2E_WINDOW" | grep -E '^(WIDTH|HEIGHT)=')"
[[ "${WIDTH}x${HEIGHT}" == "680x503" ]] ||
  e2e_fail "the window opened at ${WIDTH}x${HEIGHT}, expected 680x503"
