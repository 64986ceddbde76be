#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up: the main window appears with its caption and designed size. Then the sample page opens in colour: its screenshot goes
# into the build folder (main-window.png beside the program), and
# scripts/screenshot puts it into docs/ for the README.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require xclip

e2e_start_app

caption="$(e2e_window_name)"
[[ "$caption" == "Nowy dokument – HTML Editor" ]] ||
  e2e_fail "the window's caption is \"$caption\", expected \"Nowy dokument – HTML Editor\""

eval "$(timeout 5 xdotool getwindowgeometry --shell "$E2E_WINDOW" | grep -E '^(WIDTH|HEIGHT)=')"
[[ "${WIDTH}x${HEIGHT}" == "680x503" ]] ||
  e2e_fail "the window opened at ${WIDTH}x${HEIGHT}, expected 680x503"

e2e_stop_app

sample="$E2E_TMP/strona.htm"
cp "$(dirname "${BASH_SOURCE[0]}")/../../docs/sample.htm" "$sample"
e2e_start_app strona.htm
sleep 0.5
shot="$E2E_TMP/main-window.png"
e2e_screenshot "$shot"
cp "$shot" "$(dirname "$E2E_PROGRAM")/main-window.png"

# The markup is in colour: the picture holds more than the editor's black,
# white and greys.
colours=$(timeout 10 "$(e2e_im convert)" "$shot" -colorspace HSL -channel G -separate \
  -threshold 30% -format '%[fx:mean]' info:)
awk -v c="$colours" 'BEGIN { exit !(c > 0.002) }' ||
  e2e_fail "the sample page shows no coloured markup (coloured share $colours)"
