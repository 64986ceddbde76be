#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Undo keeps the place: Ctrl+B then Ctrl+Z on line 50 of 100 leaves the
# caret on line 50, where the next letter goes. Typing and undoing it takes
# the "*" from the caption, and the window then closes without a question.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xwininfo

doc="$E2E_TMP/strona.htm"
expected="$E2E_TMP/expected"
lines() {
  local n
  for n in $(seq 100); do
    if ((n == 50)); then printf '<P>wiersz %d</P>%s\r\n' "$n" "$1"; else printf '<P>wiersz %d</P>\r\n' "$n"; fi
  done
}
lines '' >"$doc"
e2e_start_app "$doc"
e2e_key ctrl+Home
timeout 20 xdotool key --delay 20 --repeat 49 Down || e2e_fail "Down timed out"
e2e_key End

caption_modified() { [[ "$(e2e_window_name)" == "strona.htm* –"* ]]; }

e2e_type 'abc'
caption_modified || e2e_fail "typing left the caption unmarked: $(e2e_window_name)"
e2e_key ctrl+z
caption_modified && e2e_fail "undoing the typing left the caption marked: $(e2e_window_name)"

e2e_key ctrl+b ctrl+z
caption_modified && e2e_fail "undoing Ctrl+B left the caption marked: $(e2e_window_name)"
e2e_type 'X'
e2e_save "$doc"
lines 'X' >"$expected"
e2e_expect_bytes "$doc" "$expected"

# Back and forth to the saved text: the window closes without asking.
e2e_key ctrl+z
caption_modified || e2e_fail "undoing past the save left the caption unmarked: $(e2e_window_name)"
e2e_key ctrl+y
caption_modified && e2e_fail "redoing to the save left the caption marked: $(e2e_window_name)"
e2e_key alt+F4
for _ in $(seq 50); do
  kill -0 "$E2E_APP_PID" 2>/dev/null || break
  sleep 0.1
done
e2e_no_dialog '^Uwaga!$' "closing the unmodified page asked"
kill -0 "$E2E_APP_PID" 2>/dev/null && e2e_fail "the window did not close"
E2E_APP_PID=""
e2e_expect_bytes "$doc" "$expected"
e2e_log "ok"
