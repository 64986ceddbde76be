#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The find and replace dialogs move aside from their hit: a mark typed where
# the middle of the window was clicked is searched for with the dialog
# standing over it; after Enter the dialog no longer covers that place and
# is still on the screen. The hit stays selected: a letter typed after Esc
# replaces it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xwininfo

doc="$E2E_TMP/strona.htm"
# Lines longer than the window is wide: the click lands in the text.
for i in $(seq 1 100); do printf 'line %d %0120d\r\n' "$i" 0; done >"$doc"
e2e_start_app "$doc"

eval "$(timeout 5 xdotool getwindowgeometry --shell "$E2E_WINDOW" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
cx=$((X + WIDTH / 2))
cy=$((Y + HEIGHT / 2))
timeout 5 xdotool mousemove "$cx" "$cy" click 1 || e2e_fail "the click timed out"
sleep "$E2E_KEY_PAUSE"
e2e_type '@'
e2e_key ctrl+Home

# Puts the top dialog over the marked place and checks, after KEYS, that it
# has left it and stays on the 1024x768 screen.
stands_aside() {
  local dialog="${E2E_DIALOGS[${#E2E_DIALOGS[@]} - 1]}" what="$1" X Y WIDTH HEIGHT
  shift
  eval "$(timeout 5 xdotool getwindowgeometry --shell "$dialog" | grep -E '^(WIDTH|HEIGHT)=')"
  timeout 5 xdotool windowmove "$dialog" $((cx - WIDTH / 2)) $((cy - HEIGHT / 2)) ||
    e2e_fail "the $what dialog could not be moved"
  sleep 0.3
  e2e_key "$@"
  sleep 0.3
  eval "$(timeout 5 xdotool getwindowgeometry --shell "$dialog" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  if ((Y <= cy + 2 && Y + HEIGHT >= cy - 2)); then
    e2e_fail "the $what dialog ($X,$Y ${WIDTH}x$HEIGHT) still covers its hit at $cx,$cy"
  fi
  ((X >= 0 && Y >= 0 && X + WIDTH <= 1024 && Y + HEIGHT <= 768)) ||
    e2e_fail "the $what dialog ($X,$Y ${WIDTH}x$HEIGHT) left the screen"
}

e2e_dialog_open '^Znajd' ctrl+f
e2e_type '@'
stands_aside find Return
e2e_dialog_close Escape
e2e_type 'X'
e2e_save "$doc"
grep -q 'X' "$doc" || e2e_fail "the hit was not selected after the search"

e2e_key ctrl+Home
e2e_dialog_open '^Zamie' ctrl+h
e2e_type 'X'
stands_aside replace alt+z
e2e_dialog_close Escape
