#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up: the main window appears with its caption and designed size. Then the sample page opens in colour: its screenshot goes
# into the build folder (main-window.png beside the program), and
# scripts/screenshot puts it into docs/ for the README. Last, a page named on
# the command line that is not there yet opens under its name and Ctrl+S
# writes it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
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
e2e_stop_app

# A page that is not there yet opens under its name, as a new document; the
# window coming back says nothing of it, and Ctrl+S writes it without asking
# for a name.
e2e_start_app nowa.htm
[[ "$(e2e_window_name)" == "nowa.htm – $E2E_CAPTION" ]] ||
  e2e_fail "the new page's window is \"$(e2e_window_name)\", expected \"nowa.htm – $E2E_CAPTION\""
e2e_reactivate
e2e_no_dialog '^(Uwaga!|HTML Veltrane|Zapisz jako\.\.\.)$' "a page not there yet was asked about"
e2e_type '<P>nowa</P>'
e2e_key ctrl+s
for _ in $(seq 100); do
  [[ -e "$E2E_TMP/nowa.htm" ]] && break
  sleep 0.1
done
e2e_no_dialog '^(Uwaga!|HTML Veltrane|Zapisz jako\.\.\.)$' "Ctrl+S asked for the new page's name"
sleep 0.3
printf '<P>nowa</P>' >"$E2E_TMP/expected"
e2e_expect_bytes "$E2E_TMP/nowa.htm" "$E2E_TMP/expected"
[[ "$(e2e_window_name)" == "nowa.htm – $E2E_CAPTION" ]] ||
  e2e_fail "the saved page's window is \"$(e2e_window_name)\""
